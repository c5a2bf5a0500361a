#pragma once

namespace koz {

class MyFireBaseAction;
class Snapshot;

// The operator's switches in the database: the game's flags and the choice of adverts.
class RemoteConfig {
public:
    explicit RemoteConfig(MyFireBaseAction& gateway) : gateway_(gateway) {}

    // Sets the flags of `MyStatic` from the whole node, as every sign-in does.
    void ApplyVariables(const Snapshot& variables);
    // Follows the three flags that may change while the game runs.
    void ConfigurationVariableChange(const Snapshot& variable);
    // Reads the advert configuration and starts the networks that it names.
    void WhoAds();

private:
    MyFireBaseAction& gateway_;
};

}  // namespace koz
