#pragma once

#include "engine/component.h"
#include "table/banner_shift.h"

namespace koz {

// The offline menu as the scene "Main" has it: the start screen, the options, the rules box and the prompt.
// It brings its own QML. `TableMenu` is its form at a table.
class MainMenu : public Component {
public:
    explicit MainMenu(Object& camera) : MainMenu(camera, "menu/StartScreen.qml") {}

    static void HideParentObj(Object& object) { object.Parent()->Hide(); }

protected:
    MainMenu(Object& camera, const QString& start_menu_file);

    void Start() override;
    void Update() override;

    // The list of buttons, to which every other panel returns.
    virtual void ShowMenu();
    virtual void GoTo(const QString& scene);
    virtual void Back();
    virtual void LeaveInfoMenu() { ShowMenu(); }
    virtual void OptionsSaved();

    // Panels are loaded when they are first shown, to keep the start quick. Answers whether that was now.
    static bool LoadOnce(Object& place, const QString& file, const QVariantMap& properties = {});

    void ShowInfoMenu();
    void HideInfoMenu();
    bool ShowsInfoMenu() const { return info_.IsActive(); }
    // Asks before it goes to a scene or quits.
    void ShowPromtMenu(const QString& destination);
    Object& Root() const { return root_; }

private:
    void ShowOnly(Object& panel);
    void ShowOptionMenu();
    void SaveOptionMenu();
    void ExitGame();
    void YesPromt();

    Object& root_;
    Object& start_;
    Object& options_;
    Object& info_;
    Object& prompt_;
    BannerShift banner_shift_ = BannerShift::ForMenus();
    QString go_scene_name_;
};

}  // namespace koz
