#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "loopback/loopback_network.h"
#include "platform/platform.h"
#include "platform/platform_overlay.h"
#include "support/expect.h"

namespace koz {

// One device with its platform and overlay, and the real server logic behind it.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() { Restart(); }

    // Only the stored settings survive.
    void Restart(const QString& address = LoopbackServer::Url().toString()) {
        if (Object* overlay = engine.Find("Overlay")) overlay->Destroy();
        platform.emplace(network, engine.Settings(), engine.Random(), PlatformSettings{.server = address});
        engine.CreatePersistent("Overlay").Add<PlatformOverlay>(*platform);
    }

    template <class T>
    Result<T> Await(const Task<T>& task) {
        EXPECT_TRUE(driver.WaitUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // Answers every request for the page in place of the server.
    void Serve(const QString& path, const QByteArray& body, int status = 200) {
        network.Serve(path, [answer = HttpResponse{status, "application/json", body}](const HttpRequest&) {
            return answer;
        });
    }

    // The failure's code, or "" for success.
    template <class T>
    QString ErrorOf(const Task<T>& task) {
        return Await(task).failure.value_or(Failure()).code;
    }

    LoopbackServer server;
    LoopbackNetwork network{server};
    Engine engine{{.system = System::IPhone}};
    std::optional<Platform> platform;
    Driver driver{engine, [this](double dt) {
                      server.Step(dt);
                      platform->Step(dt);
                      engine.Step(dt);
                  }};
};

}  // namespace koz
