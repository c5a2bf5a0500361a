#pragma once

namespace koz {

class GameControllerOnline;

// Shows the local player's own connection mark while the server has been silent for a few seconds.
class ConnectionWatch {
public:
    explicit ConnectionWatch(GameControllerOnline& table) : table_(table) {}

    void Tick();

private:
    GameControllerOnline& table_;
    double last_heard_ = -1;
    double heard_at_ = 0;  // Network time.
    bool shown_ = false;
};

}  // namespace koz
