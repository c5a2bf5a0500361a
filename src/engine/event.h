#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace koz {

// Something that happens repeatedly. A handler stays attached for as long as its owner lives.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    void Listen(const QObject* owner, Handler handler) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(handler)}));
    }

    void Forget(const QObject* owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner.clear();
        }
    }

    // Handlers may attach and detach others, or destroy the event.
    void Emit(const Args&... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->owner) listener->handler(args...);
        }
    }

private:
    struct Listener {
        QPointer<const QObject> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace koz
