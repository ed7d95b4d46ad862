/*
 * Turns the result tree into JSON and cuts away what the masks switch off. It works from the root
 * inwards: the game's attempt record, the pairs, then the sections with their lists, using the
 * same few helpers throughout. These helpers also settle the order of the keys, since a member
 * that `keepLast` keeps is put back at the end of its object. The order of the calls is therefore
 * part of the result.
 */
#include "frame/end/data_validator.h"

#include "frame/end/data_to_be_sent.h"

namespace tolvan {
namespace {

using Flags = std::initializer_list<std::pair<const char*, bool>>;

void keepOnly(Json& object, Flags flags) {
    for (const auto& [key, kept] : flags)
        if (!kept)
            object.remove(key);
}

/// Removes a member, or changes it and moves it to the end of its object.
template <class Change>
void keepLast(Json& object, const char* key, bool kept, Change change) {
    Json member = object[key];
    object.remove(key);
    if (kept) {
        change(member);
        // Keeping "a" in an object with the keys a, b, c leaves them as b, c, a.
        object.add(key, std::move(member));
    }
}

void GetDataAccordingToKey(const EGDO& mask, Json& record) {
    keepOnly(record, {{"displayed", mask.displayed},
                      {"time_spent", mask.time_spent},
                      {"passed", mask.passed},
                      {"tap_count", mask.tap_count},
                      {"user_input", mask.user_input},
                      {"correct_count", mask.correct_count},
                      {"star_count", mask.star_count},
                      {"attempted_option", mask.attempted_option}});
    // Inside the lambda `mask` is the one for marks, not the record's. `Ismarks` is off by
    // default, so marks are dropped unless a mask asks for them.
    keepLast(record, "marks", mask.Ismarks, [&mask = mask.marks](Json& marks) {
        keepOnly(marks, {{"normal", mask.normal},
                         {"speedy", mask.speedy},
                         {"complete_set", mask.compelete_set},
                         {"actual_answer", mask.actual_answer},
                         {"consistency", mask.consistency},
                         {"remaining_time", mask.remaining_time},
                         {"remaining_lives", mask.remaining_lives}});
    });
}

void pruneAttempt(Json& element, const char* key, const EGS& mask) {
    // The mask says first whether the record stays at all, then which of its keys do. Its other
    // flags are not read here, so `Isitems` and the like have no effect in the masks for items,
    // blocks and faces.
    keepLast(element, key, mask.Issection_attempt_data,
             [&](Json& record) { GetDataAccordingToKey(mask.section_attempt_data, record); });
}

void pruneAttempts(Json& list, const char* key, const EGS& mask) {
    for (Json& element : list.items())
        pruneAttempt(element, key, mask);
}

/// All that is pruned of a pair; of a section, the lists inside are pruned as well.
void pruneSection(Json& section, const EGS& mask) {
    pruneAttempt(section, DataToBeSent::SECTION_ATTEMPT_DATA, mask);
    keepOnly(section, {{"attempted_option", mask.attempted_option},
                       {"items", mask.Isitems},
                       {"blocks", mask.Isblocks},
                       {"faces", mask.Isfaces}});
}

} // namespace

DataValidator DataValidator::keepAll() {
    // Marks are the one thing that the default masks leave out, so only they need switching on.
    const EGS all{.section_attempt_data = {.Ismarks = true}};
    return {true, true, all, all, all, all, all};
}

Json DataValidator::prune(const GameData& tree) const {
    Json root = toJson(tree);
    // These three calls put the attempt record, the pairs and the sections at the end of the root,
    // in that order.
    pruneAttempt(root, DataToBeSent::GAME_ATTEMPT_DATA, game_attempt_data);
    keepLast(root, "pairs", IsPair, [this](Json& pairs) {
        for (Json& pair : pairs.items())
            pruneSection(pair, section_Pair);
    });
    keepLast(root, "sections", IsSection, [this](Json& sections) {
        constexpr const char* attempt = DataToBeSent::SECTION_ATTEMPT_DATA;
        for (Json& section : sections.items()) {
            // Sections share the mask of the pairs, so a flag changed in `section_Pair` affects
            // both.
            pruneSection(section, section_Pair);
            // `pruneSection` may just have removed the items, hence the lookup that can come back
            // empty. Items keep their place among the keys.
            if (Json* items = section.find("items"))
                pruneAttempts(*items, DataToBeSent::OPTION_ATTEMPT_DATA, Items);
            // Blocks and then faces go behind the section's attempt record, which `pruneSection`
            // has already moved to the end.
            keepLast(section, "blocks", section_Pair.Isblocks,
                     [&](Json& list) { pruneAttempts(list, attempt, Blocks); });
            keepLast(section, "faces", section_Pair.Isfaces,
                     [&](Json& list) { pruneAttempts(list, attempt, Faces); });
        }
    });
    return root;
}

} // namespace tolvan
