#pragma once

#include "driver/player.h"
#include "engine/json/json.h"

namespace tolvan {

/// A player who knows the pages that all games share.
class LevelPlayer : public Player {
public:
    /// A busy machine must not make the server seem to hang.
    explicit LevelPlayer(EngineOptions options) : Player(std::move(options)) { requestPatience = 30; }

    /// From a game scene that is still loading: skips the intro dialogue and any instructions or
    /// tutorial, up to the start page with Play ready.
    void reachStartPage();
    /// The same, and presses Play.
    void startLevel();
    /// Waits for a dialogue, and presses Skip or Finish until it takes effect.
    void skipDialogue();
    /// Skips through the hint and closes the note, if either is open or about to open.
    void closeHelp();
    /// Waits for a condition, closing hints and notes as they come.
    void playUntil(const std::function<bool()>& condition, std::string_view what, float seconds = patience);
    /// Whether the level is won or lost, even if its closing animation is still playing.
    bool ended() const;
    /// From a won level through dialogue and cards to the win page, until the upload has been answered.
    void finishWin();
    /// From a lost level through any dialogue to the loss page.
    void finishLoss();

private:
    /// Taps a widget if it can be pressed right now.
    bool tryPress(std::string_view name);
};

/// Plays a level by pointer from the press of Play until it is won. `level` is the server's
/// "game_level_detail", which holds the answers.
using Bot = void (*)(LevelPlayer& player, const Json& level);

/// `const BotEntry entry("conversion", win);` in a game's bot.cpp makes its bot known.
struct BotEntry {
    BotEntry(std::string scene, Bot bot);
};

Bot botFor(const std::string& scene);
/// The scenes that have a bot, by name.
std::vector<std::string> gameScenes();

} // namespace tolvan
