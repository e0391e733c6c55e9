/*
 * Reports texts that are missing, have no glyphs, do not fit their boxes or differ in placeholders
 * between languages. It looks at the text table alone, at a loaded tree whose labels are refilled
 * for each language, and at a running game that ScreenTour leads from screen to screen.
 * CheckTextsInGame adds blank levels, boots the game, checks the table and then repeats the tour
 * in each language. Problems go to the Complain callback and the checks carry on, so one run can
 * report many.
 */
#include "driver/text_checks.h"

#include <algorithm>
#include <set>

#include "driver/levels.h"
#include "engine/content/content.h"
#include "engine/render/text_drawable.h"
#include "frame/economy/heart_panel.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization_ui.h"
#include "frame/menus/challenge_popups.h"
#include "frame/menus/level_challenge_panel.h"
#include "frame/menus/level_select_panel.h"
#include "frame/popups/level_rewind_panel.h"
#include "frame/popups/message_panel.h"
#include "frame/popups/panel_manager.h"
#include "frame/save/pref_info.h"
#include "frame/screens/result_panel.h"
#include "frame/screens/result_panel_fail.h"
#include "frame/shop/shop_button.h"
#include "frame/shop/shop_panel.h"

namespace bw {
namespace {

// The included list expands to one Loc::ID constant for each entry, so a key added there is
// required here too.
constexpr std::string_view kKeysInCode[] = {
#define BW_TEXT_KEY(Group, Name) Loc::ID::Group::Name,
#include "frame/localize/loc_keys.inc"
#undef BW_TEXT_KEY
};

/// What the message box may be asked to show, beside the hints.
constexpr std::string_view kMessages[] = {
    Loc::ID::Common::AvailableNextUpdateText, Loc::ID::Common::ThisModeWillBeUnlockAtText,
    Loc::ID::Message::ComingSoonText,         Loc::ID::Message::LevelBrokenText,
    Loc::ID::Message::ReceiveHeartText,       Loc::ID::Rate::ThankForReviewText,
};

/// An empty level of every mode, for screens that need one behind them. Its number is as wide as any.
constexpr int kBlankLevel = 888;

// Collects the distinct placeholders, braces included: "{0} of {1}, {0}" gives "{0}" and "{1}".
// Being a set, it lets a translation reorder or repeat them.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        // An unclosed brace takes the rest of the text, so "a {0" gives "{0" and still differs
        // from "{0}".
        found.emplace(text.substr(open, close == std::string_view::npos ? close : close - open + 1));
    }
    return found;
}

// The levels that need a question and a hint in the text table. The blank level is left out
// because CheckTextsInGame adds one to every mode, and it has neither text.
std::vector<LevelId> Teasers(const Content& content) {
    std::vector<LevelId> levels = SelectLevels(content, {});
    std::erase_if(levels, [](LevelId level) {
        return (level.mode != GameMode::IQ && level.mode != GameMode::Xmas) || level.number == kBlankLevel;
    });
    return levels;
}

// Takes the text by value because line breaks become '|' here: a complaint has to stay on one
// line.
void CheckLayout(const std::string& where, std::string text, const TextLayout& layout,
                 const Complain& complain) {
    std::replace(text.begin(), text.end(), '\n', '|');
    if (!layout.fits) complain(fmt::format("{}: \"{}\" does not fit", where, text));
    if (!layout.missing.empty()) complain(fmt::format("{}: no font has \"{}\"", where, layout.missing));
}

/// Walks through the running game in its current language.
class ScreenTour {
public:
    ScreenTour(Playtest& playtest, const Complain& complain) : playtest_(playtest), complain_(complain) {}

    void Menus(int unlocked) {
        PrefInfo::SetTotalUnlockedLevel(unlocked, GameMode::Block);
        GameController::Instance->Close();
        Look();
        // Look() dismisses the popups when it is done, so each panel is opened just before its own
        // look.
        for (const Ref<Panel>& panel : PanelManager::Instance->panels) {
            panel->Active();
            Look();
        }
        // The two ends of the range, no hearts and full hearts, are each looked at.
        for (const int hearts : {0, PrefInfo::kMaxHearts}) {
            PrefInfo::SetHeart(hearts);
            HeartPanel::Instance->SetUp();
            Look();
        }
        LevelSelectPanel::Instance->SetUp();
        ShopPanel::Instane->SetUp();
        LevelRewindPanel::Instance->SetUp(30, 25);
        Look();
        // The panel is set up again on each pass because the last Look() dismissed it. A button
        // that is not shown then is not pressed, as a player could not press it either.
        for (const Ref<ShopButton>& skin : ShopPanel::Instane->buttons) {
            ShopPanel::Instane->SetUp();
            if (skin->Owner().IsShown()) skin->OnSelected();
            Look();
        }
        for (int index = 1; index < kModeCount; ++index) {
            const GameMode mode = static_cast<GameMode>(index);
            if (mode != GameMode::IQ) LevelChallengePanel::Instance->SetUp(mode);
            NewChallengePanel::Instance->SetUp(mode);
            FinishChallengePanel::Instance->SetUp(mode);
            Look();
        }
    }

    // Shows the lose and win panels over a blank level of every mode. It ends with the blank Block
    // level open, and Messages() then runs on top of that.
    void EndScreens() {
        for (int index = 0; index < kModeCount; ++index) {
            playtest_.OpenLevel({static_cast<GameMode>(index), kBlankLevel});
            ResultPanelFail::Instance->SetUp(kBlankLevel);
            ResultPanel::Instance->SetUp(kBlankLevel, 30);
            Look();
        }
        playtest_.OpenLevel({GameMode::Block, kBlankLevel});
        // Repeats the win panel with the level numbers at which other modes unlock, which the
        // single number of the first loop does not cover.
        for (int index = 1; index <= ModeIndex(GameMode::Xmas); ++index) {
            ResultPanel::Instance->SetUp(Controller::FirstUnlockLevel(static_cast<GameMode>(index)), 30);
            Look();
        }
    }

    void Messages() {
        for (const std::string_view key : kMessages) {
            // The number is there for a message that has a placeholder for it, and being three
            // digits wide it tests the longer form.
            MessagePanel::Instance->SetUp(Localize(key, kBlankLevel));
            Look();
        }
    }

    void Teaser(LevelId level) {
        if (!Controller::Instance->OpenLevelNow(level.number, level.mode)) return;  // Loading has told why.
        MessagePanel::Instance->SetUp(Localize(Loc::ID::Hint(level.mode, level.number)),
                                      Localize(Loc::ID::Common::hintText));
        Look();
    }

private:
    /// Checks all that is shown, then clears the popups away.
    void Look() {
        // One tick lets the game act on what the caller has just set up before the texts are read.
        playtest_.Tick();
        for (const Ref<TextDrawable>& text : FindComponents<TextDrawable>()) {
            const std::string where =
                fmt::format("{} [{}]", text->Owner().Path(), Localization::Instance().CurrentLanguage());
            CheckLayout(where, text->text, text->Layout(), complain_);
        }
        PanelManager::Instance->DismissAll();
    }

    // Both are borrowed, so the playtest and the callback must outlive the tour.
    Playtest& playtest_;
    const Complain& complain_;
};

}  // namespace

// Works in two passes. The first asks whether the needed keys exist at all; the second takes every
// key in the table, needed or not, and compares its entries across the languages.
void CheckVocabularies(Content& content, const Complain& complain) {
    const TextTable& table = TextTable::Of(content);
    const auto require = [&](std::string_view key) {
        if (!table.places.contains(TrimKey(key)))
            complain(fmt::format("text/: no file has the key {}", TrimKey(key)));
    };
    for (const std::string_view key : kKeysInCode) require(key);
    for (const LevelId level : Teasers(content)) {
        require(Loc::ID::Question(level.mode, level.number));
        require(Loc::ID::Hint(level.mode, level.number));
    }

    for (const auto& [key, place] : table.places) {
        // The first language with a text sets the pattern, and later ones are compared with it. If
        // that one has "{0} of {1}" and the next only "{0}", the complaint names the next. Unset
        // differs from an empty set, which means that the pattern has no placeholders.
        std::optional<std::set<std::string>> placeholders;
        for (const LanguageInfo& language : LocalizationConfig::Of(content).LanguageSettings) {
            const std::string where = fmt::format("{}: {} [{}]", place, key, language.Language);
            const RuntimeVocabularyEntry* entry = table.Find(language.Language, key);
            if (!entry || entry->Content.empty()) {
                complain(where + " is missing");
                continue;
            }
            if (!placeholders) placeholders = Placeholders(entry->Content);
            if (Placeholders(entry->Content) != *placeholders) complain(where + " has other placeholders");
            if (const std::string missing = MissingGlyphs(entry->Content); !missing.empty())
                complain(fmt::format("{}: no font has \"{}\"", where, missing));
        }
    }
}

// Tries each language by writing its font and text into the label itself, then measuring. Nothing
// is put back, so the tree keeps the last language's texts afterwards.
void CheckAuthoredTexts(const std::string& path, Object& tree, const Complain& complain) {
    const TextTable& table = TextTable::Of(GameContent());
    for (const Ref<TextDrawable>& text : tree.GetComponentsInChildren<TextDrawable>(Hidden::Include)) {
        const std::string where = fmt::format("{}: {}", path, text->Owner().Path());
        const Ref<LocalizationText> localized = text->GetComponent<LocalizationText>();
        // A label without a key reads the same in every language, so one check as authored is
        // enough.
        if (!localized || localized->id.id.empty()) {
            CheckLayout(where, text->text, text->Layout(), complain);
            continue;
        }
        for (const LanguageInfo& language : LocalizationConfig::Of(GameContent()).LanguageSettings) {
            const RuntimeVocabularyEntry* entry = table.Find(language.Language, localized->id.id);
            // A gap in the table is for CheckVocabularies to report; here there is just nothing to
            // measure.
            if (!entry) continue;
            // The font must be set before measuring, since both the fit and the available glyphs
            // depend on it. An entry whose font name is not a known Font gets the language's
            // default.
            text->font = ParseEnum<Font>(entry->FontName).value_or(language.DefaultFont);
            text->text = FormatText(WithLineBreaks(entry->Content), localized->params);
            const std::string whereAndHow = fmt::format("{} [{}]", where, language.Language);
            // Braces that survive formatting had no parameter: "{0} of {1}" with a single value
            // still holds "{1}".
            if (!Placeholders(text->text).empty()) complain(whereAndHow + ": a placeholder has no value");
            CheckLayout(whereAndHow, text->text, text->Layout(), complain);
        }
    }
}

void CheckTextsInGame(Content& content, const Complain& complain) {
    for (int index = 0; index < kModeCount; ++index)
        content.AddFile(LevelPath(static_cast<GameMode>(index), kBlankLevel), "LevelMap: {}");
    // The blank levels are added before this, so the game has them from its start. The vocabulary
    // check waits until after the boot, because it needs a world.
    Playtest playtest(content);
    playtest.Boot();
    CheckVocabularies(content, complain);
    ScreenTour tour(playtest, complain);
    for (const LanguageInfo& language : LocalizationConfig::Of(content).LanguageSettings) {
        Localization::Instance().SwitchLanguage(language.Language);
        // A new player, one with the first modes open, and one who has finished see different labels.
        for (const int unlocked : {1, 41, kBlankLevel}) tour.Menus(unlocked);
        tour.EndScreens();
        tour.Messages();
        for (const LevelId level : Teasers(content)) tour.Teaser(level);
    }
}

}  // namespace bw
