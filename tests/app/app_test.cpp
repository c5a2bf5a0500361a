// The game as one process composes it, without its window.
#include <QFile>

#include "harness/sign_in.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "support/expect.h"

namespace koz {
namespace {

using testing::Contains;

// A part of the game whose frame fails.
class Failing : public Component {
public:
    using Component::Component;

protected:
    void Update() override { throw std::runtime_error("failed in its frame"); }
};

struct AppTest : testing::Test {
    World world;
};

// A guest's account follows the device's identity, which the game keeps apart from its settings.
TEST_F(AppTest, AGuestKeepsItsAccountWhenTheSettingsAreDamaged) {
    const AppOptions options = world.OptionsFor("ayse");
    Player* player = &world.Start(options);
    ASSERT_OK(SignIn(*player));
    const QString id = GatewayOf(*player).MAuthKey;
    world.Stop(*player);

    QFile settings(options.engine.settings_path);
    ASSERT_TRUE(settings.open(QFile::WriteOnly | QFile::Truncate));
    settings.write("{ damaged");
    settings.close();
    player = &world.Start(options);
    ASSERT_OK(SignIn(*player));
    EXPECT_EQ(GatewayOf(*player).MAuthKey, id);
}

TEST_F(AppTest, AnExceptionThatNothingCatchesIsRecordedAndThrownOn) {
    Player& player = world.Start("ayse");
    player.GetEngine().Create("Failing").Add<Failing>();
    EXPECT_THROW(player.GetApp().Step(Driver::kFrame), std::runtime_error);
    EXPECT_THAT(player.GetApp().GetPlatform().Crashes.Recent(), Contains("exception failed in its frame"));
}

}  // namespace
}  // namespace koz
