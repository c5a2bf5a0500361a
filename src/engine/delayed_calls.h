#pragma once

#include <QString>
#include <functional>
#include <map>

namespace koz {

class Component;

// The calls that components have asked for with `Invoke`, run in the order of their times.
class DelayedCalls {
public:
    void Add(const Component* owner, double time, std::function<void()> action, const QString& name);
    void Cancel(const Component* owner, const QString& name);
    bool Has(const Component* owner, const QString& name) const;
    void RunDue(double now);

private:
    struct Call {
        const Component* owner;
        std::function<void()> action;
        QString name;
        int64_t round;

        bool Is(const Component* of, const QString& called) const {
            return owner == of && (called.isEmpty() || name == called);
        }
    };
    std::multimap<double, Call> calls_;
    int64_t round_ = 0;
};

}  // namespace koz
