/*
 * Turns the level's JSON into sections of blocks and faces, checking each part as it is read. The
 * reading goes from the outside in: a section reads its blocks, a block reads its faces, and a
 * face that shows a pie also has its two numbers taken out of the display text. Once a section is
 * complete, sets beyond what a chunk can carry are dropped from all its blocks together, so that
 * the blocks keep the same keys. The result is stored in `sections` only after the whole text has
 * been read.
 */
#include "games/proportion/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

#include <set>

namespace tolvan::proportion {
namespace {

int integerAt(const Json& record, std::string_view key) {
    const std::optional<int> value = record[key].integer();
    require(value.has_value(), format("\"{}\" is no whole number", key));
    return *value;
}

std::string textAt(const Json& record, std::string_view key) {
    require(record.has(key), format("\"{}\" is missing", key));
    return record[key].text();
}

// Makes one backslash of each doubled one, so a text that still holds \\frac after parsing becomes
// \frac. Single backslashes stay as they are.
std::string formulaAt(const Json& record, std::string_view key) {
    return replaceAll(textAt(record, key), "\\\\", "\\");
}

/// Takes the two numbers from a display such as \sector{3}{8}.
void readPortions(PrapotionFace& face) {
    // For \sector{3}{8} this leaves "3}8}", which splits into "3", "8" and an empty rest. The rest
    // is why more than two pieces are asked for: without the last closing brace there would be
    // only two.
    const auto pieces = split(replaceAll(replaceAll(face.Blockvalue, "\\sector", ""), "{", ""), '}');
    require(pieces.size() > 2, "a pie needs two numbers");
    // A piece that is no number becomes -1, which the check below refuses. A total of 0 passes and
    // is drawn as a plain disc.
    face.Obtain = parseInt(pieces[0]).value_or(-1);
    face.Total = parseInt(pieces[1]).value_or(-1);
    require(face.Obtain >= 0 && face.Total >= 0 && face.Total <= mostObjects, "a pie cannot be drawn");
}

PrapotionFace readFace(const Json& json, bool pie) {
    // Required by the format, though the game has no use for them.
    integerAt(json, "id");
    integerAt(json, "option_index");
    PrapotionFace face{.Blockvalue = formulaAt(json, "display"),
                       .key = textAt(json, "key"),
                       .hint = formulaAt(json, "hint")};
    if (pie)
        readPortions(face);
    return face;
}

std::set<std::string> keysOf(const PrapotionBlocks& block) {
    std::set<std::string> keys;
    for (const PrapotionFace& face : block.faces)
        keys.insert(face.key);
    return keys;
}

PrapotionBlocks readBlock(const Json& json) {
    PrapotionBlocks block{.title = textAt(json, "title"),
                          .type = textAt(json, "type"),
                          .hint_structure = HintController::parseJsonObject(json),
                          .faces = {}};
    for (const Json& face : json["faces"].items())
        block.faces.push_back(readFace(face, block.showsPies()));
    // Each face becomes one side of an upright prism, which needs three sides at least.
    require(block.faces.size() >= 3, "a block needs three faces or more");
    // The set of keys drops repeats, so it is smaller than the list if a key occurs twice. Unique
    // keys let `dropSpareSets` take exactly one face from each block per round.
    require(keysOf(block).size() == block.faces.size(), "two faces of a block have the same key");
    rng().shuffle(block.faces);
    return block;
}

/// A chunk has four sides at most. The first block's shuffle picks the sets that get them.
void dropSpareSets(PrapotionSections& section) {
    constexpr int mostSides = 4;
    // With six sets this runs twice, each round taking one key out of every block, and stops at
    // four. It relies on the blocks having the same keys, which `readSection` has checked by then.
    while (section.faceCount() > mostSides) {
        // This has to be a copy, because the loop erases the face that it comes from and still
        // needs the key for the other blocks.
        const std::string spare = section.blocks.front().faces.back().key;
        for (PrapotionBlocks& block : section.blocks)
            std::erase_if(block.faces, [&spare](const PrapotionFace& face) { return face.key == spare; });
    }
}

PrapotionSections readSection(const Json& json) {
    const Json& blocks = json["blocks"];
    require(blocks.size() >= fewestBlocks && blocks.size() <= mostBlocks,
            "a section needs two to five blocks");
    PrapotionSections section{.sectionid = integerAt(json, "id"), .blocks = {}};
    for (const Json& block : blocks.items()) {
        section.blocks.push_back(readBlock(block));
        // Comparing each block with the first is enough to make them all agree. The sets are
        // sorted, so the shuffled order of the faces makes no difference.
        require(keysOf(section.blocks.back()) == keysOf(section.blocks.front()),
                "the blocks of a section differ in their keys");
    }
    dropSpareSets(section);
    return section;
}

std::vector<PrapotionSections> ExtractJson(const Json& json) {
    // Required by the format, though the game has no use for them.
    integerAt(json["time"], "hint");
    integerAt(json, "minimum_correct_count");
    std::vector<PrapotionSections> sections;
    for (const Json& section : json["sections"].items())
        sections.push_back(readSection(section));
    require(!sections.empty(), "there are no sections");
    return sections;
}

} // namespace

void PrapositionData::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &PrapositionData::FillJsonData);
}

void PrapositionData::FillJsonData() {
    readLevelContent(
        [this] { sections = ExtractJson(Json::parse(ExtractGameStartPage::Instance->GameJson)); });
}

} // namespace tolvan::proportion
