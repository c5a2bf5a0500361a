#pragma once

#include <QJsonObject>

#include "engine/component.h"

namespace koz {

class MyFireBaseAction;

// Asks the web service whether this build must be updated, and if so puts "ForceUpdateMenu" in place of the
// lobby's menu.
class ForceUpdate : public Component {
public:
    ForceUpdate(Object& object, MyFireBaseAction& gateway);

    void ForceUpdateButton();

private:
    void Start() override;
    void Apply(const QJsonObject& answer);

    MyFireBaseAction& gateway_;
    Object& screen_;
    QString update_link_;
};

}  // namespace koz
