/*
 * Shows one menu panel at a time and turns its buttons into scene changes, saved options or a
 * question first. The start screen is loaded and bound at construction; the other panels are
 * filled, and their buttons bound, when first needed. Option controls are filled from the settings
 * at each showing and written back only on saving. Derived menus change the course through the
 * virtual steps, which the bound buttons call as well.
 */
#include "table/menu/main_menu.h"

#include "engine/engine.h"
#include "table/felt.h"
#include "table/menu/option_controls.h"
#include "table/options.h"
#include "table/product_links.h"
#include "table/scene_names.h"

namespace koz {
namespace {

// Shares `go_scene_name_` with real scene names, so no scene that the prompt leads to may be
// called this.
constexpr auto kExit = "Exit";

constexpr std::pair<const char*, Variant> kVariantButtons[] = {
    {"ihaleButton", Variant::Auction},
    {"EsliihaleButton", Variant::Partners},
    {"KozMacaButton", Variant::Spades},
    {"GommeliButton", Variant::ThreeSeats},
};

QString PromptText(const QString& destination) {
    if (destination == kExit) return "Oyun Kapatılacak ?";
    if (destination == scene::Main) return "Ana Menüye Dönmek İstediğinizden Emin Misiniz?";
    if (destination == scene::Lobby) return "Online Oyuna Geçmek İstediğinizden Emin Misiniz?";
    return "Oyunu Terkedip Yeni Oyun Açmak İstediğinizden Emin Misiniz?";
}

}  // namespace

// The members are initialised in the order of their declaration, and `root_` has to come first:
// the start screen is created inside it and the other panels are looked up in it.
MainMenu::MainMenu(Object& camera, const QString& start_menu_file)
    : Component(camera),
      root_(GetEngine().Instantiate("menu/Menu.qml").Get("Menu")),
      start_(GetEngine().Instantiate(start_menu_file, &root_.Get("MainMenu"))),
      options_(root_.Get("OptionMenu")),
      info_(root_.Get("InfoMenu")),
      prompt_(root_.Get("PromptMenu")) {
    for (const auto& [button, variant] : kVariantButtons)
        Bind(button, [this, table = scene::OfflineTable(variant)] { GoTo(table); });
    Bind("OnlineButton", [this] { GoTo(scene::Lobby); });
    Bind("OptionButton", [this] { ShowOptionMenu(); });
    Bind("InfoButton", [this] { ShowInfoMenu(); });
    Bind("ExitButton", [this] { ExitGame(); });
    Bind("FcbButton", [this] { OpenFacebookPage(GetEngine()); });
    Bind("RateButton", [this] { OpenRatingPage(GetEngine()); });
    banner_shift_.Raise(root_, {"MainMenu", "InfoMenu"});
}

bool MainMenu::LoadOnce(Object& place, const QString& file, const QVariantMap& properties) {
    // Having children is the only mark of a loaded panel, so its place must be empty in Menu.qml.
    // `properties` count at the first call only.
    if (!place.Children().empty()) return false;
    place.GetEngine().Instantiate(file, &place, properties);
    return true;
}

void MainMenu::Start() { ShowMenu(); }

void MainMenu::Update() {
    if (GetEngine().GetInput().BackPressed()) Back();
}

void MainMenu::ShowOnly(Object& panel) {
    for (Object* each : {&start_, &options_, &info_, &prompt_}) each->SetActive(each == &panel);
    // The root may itself be hidden, in which case activating a panel would not be enough.
    root_.Show();
}

void MainMenu::ShowMenu() { ShowOnly(start_); }

void MainMenu::GoTo(const QString& scene) { GetEngine().LoadScene(scene); }

// Only the rules box is closed by this; from the options or the prompt it leads to the question
// about quitting.
void MainMenu::Back() {
    if (ShowsInfoMenu()) return HideInfoMenu();
    ExitGame();
}

void MainMenu::ExitGame() { ShowPromtMenu(kExit); }

void MainMenu::ShowInfoMenu() {
    const QString& here = GetEngine().SceneName();
    const QString close = here == scene::Main ? "CloseInfoMain" : "CloseInfo";
    if (LoadOnce(info_, "menu/RulesBox.qml", {{"page", here}, {"closeName", close}}))
        Bind(close, [this] { HideInfoMenu(); });
    ShowOnly(info_);
}

// Runs for the close button and for Back alike, so either way the setting is stored before
// LeaveInfoMenu picks what comes next.
void MainMenu::HideInfoMenu() {
    option::IsInfoShowA.SetIndex(GetEngine().Settings(), 1);
    LeaveInfoMenu();
}

void MainMenu::ShowOptionMenu() {
    if (LoadOnce(options_, "menu/Options.qml")) {
        Bind("YesButton", [this] { SaveOptionMenu(); });
        Bind("NoButton", [this] { ShowMenu(); });
    }
    // Done at each showing, so changes that were left with "NoButton" do not reappear.
    LoadOptionControls(options_);
    ShowProfiles(options_, option::Profiles(GetEngine().Settings()));
    ShowOnly(options_);
}

void MainMenu::SaveOptionMenu() {
    StoredSettings& settings = GetEngine().Settings();
    SeatProfiles profiles = TypedProfiles(options_);
    const bool maintenance = GetEngine().GetConfig().Matches("debug/maintenance_code", profiles[0].name);
    // The code must not be kept, or shown at the table, as the player's name.
    if (maintenance) profiles[0].name = option::Profiles(settings)[0].name;
    for (int seat = 0; seat < kMaxSeats; ++seat) option::SetProfile(settings, seat, profiles[seat]);
    StoreOptionControls(options_);

    // Comes after the settings are stored, because the new background is taken from them; a scene
    // change waits until all is saved.
    OptionsSaved();
    ShowMenu();
    if (maintenance) GetEngine().LoadScene(scene::Console);
}

void MainMenu::OptionsSaved() { SetBackgroundColor(GetEngine()); }

void MainMenu::ShowPromtMenu(const QString& destination) {
    if (LoadOnce(prompt_, "menu/Prompt.qml")) {
        Bind("PromptYes", [this] { YesPromt(); });
        Bind("PromptNo", [this] { ShowMenu(); });
    }
    // Set anew each time, as the panel and its bindings are reused: YesPromt reads the destination
    // only when it is pressed.
    go_scene_name_ = destination;
    prompt_.Get("PrompText").SetText(PromptText(destination));
    ShowOnly(prompt_);
}

void MainMenu::YesPromt() {
    if (go_scene_name_ == kExit) return GetEngine().Quit();
    GetEngine().LoadScene(go_scene_name_);
}

}  // namespace koz
