#include "services/web/force_update.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/web/web_request.h"
#include "table/product_links.h"

namespace koz {
namespace {

constexpr int kVersion = 1000;

}  // namespace

ForceUpdate::ForceUpdate(Object& object, MyFireBaseAction& gateway)
    : Component(object), gateway_(gateway), screen_(GetEngine().Instantiate("services/ForceUpdateMenu.qml")) {
    screen_.Get("ForceUpdateButton").OnClick(this, [this] { ForceUpdateButton(); });
}

void ForceUpdate::Start() {
    gateway_.GetPlatform()
        .Http.GetJson(WebAddress(gateway_, "/frcupdate2.php", kVersion))
        .Then(this, [this](const Result<QJsonObject>& answer) { Apply(answer.value); });
}

void ForceUpdate::Apply(const QJsonObject& answer) {
    const QString link = answer["Link"].toString().trimmed();
    if (answer["IsUpdate"].toString() != "true" || link.isEmpty() ||
        !GetEngine().GetConfig().Matches("web/update_code", answer["SecurityCode"].toString()))
        return;
    update_link_ = link;
    screen_.Show();
    if (AccountMenu* menu = gateway_.Menu()) menu->SetAllButtonGame(false);
    if (Object* root = Find("NewMenu")) root->Hide();
}

void ForceUpdate::ForceUpdateButton() {
    if (update_link_.isEmpty()) return screen_.Hide();
    // The button is the only way on, so a link that may not be opened gives way to the game's own page.
    if (!GetEngine().OpenUrl(update_link_)) OpenStorePage(GetEngine());
}

}  // namespace koz
