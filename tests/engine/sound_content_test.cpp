/*
 * Checks the samples of each WAV file under the sound folder for loudness, clipping and a smooth
 * joint between end and start. An unreadable file or an unexpected header becomes an empty list,
 * which then fails the length check. That check ends the whole test at the first such file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/resources.h"

namespace tolvan {
namespace {

/// The samples of a 16-bit mono WAV file with the plain header that sox writes.
std::vector<int16_t> samplesOf(const std::string& file) {
    constexpr size_t headerSize = 44;
    const std::string bytes = resources::readFile(file).value_or("");
    // The tag must stand at bytes 36 to 39, so extra chunks ahead of the samples also give an
    // empty list.
    if (bytes.size() <= headerSize || bytes.substr(headerSize - 8, 4) != "data") {
        return {};
    }
    std::vector<int16_t> samples((bytes.size() - headerSize) / 2);
    std::memcpy(samples.data(), bytes.data() + headerSize, samples.size() * 2);
    return samples;
}

int largestStep(std::span<const int16_t> samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(SoundContent, EverySoundIsAudibleUnclippedAndMeetsItsOwnStart) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources::path("sound"))) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        ++count;
        const std::vector<int16_t> samples = samplesOf(entry.path());
        // The spans below need this too: last(48) is undefined on fewer samples.
        ASSERT_GT(samples.size(), 240u);

        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        // Negation happens in int, so a lowest sample of -32768 gives 32768 without overflow.
        const int peak = std::max<int>(-*lowest, *highest);
        EXPECT_GT(peak, 500);
        EXPECT_LT(peak, 30000);

        // A loop's seam is a step like those around it; an effect starts and ends at rest.
        const std::span all(samples);
        const int nearby = std::max(largestStep(all.last(48)), largestStep(all.first(4)));
        // If the largest nearby step is 100, the seam may jump by 166; between silent ends, by 16.
        EXPECT_LE(std::abs(samples.front() - samples.back()), nearby * 3 / 2 + 16);
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace tolvan
