/*
 * Turns one configuration snapshot into settings and advert requests. ApplyAdvertConfig builds a
 * short-lived AdvertConfig, whose Apply first sets the switches and sizes, then picks the main
 * network's banner, and last walks kChoices for the other requests. The sizes have to come first,
 * because MyGoogleAds picks the banner's size from the same MyStatic flags when it requests one.
 * Results land in the gateway, MyStatic, the stored settings and MyGoogleAds.
 */
#include "services/adverts/advert_config.h"

#include <QRegularExpression>

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/google_ads.h"
#include "services/gateway.h"

namespace koz {
namespace {

// What a key sets off when it names a network. The main network's banner also depends on the device.
struct Choice {
    const char* key;
    AdvertSource source;
    // Called on the MyGoogleAds instance by Apply, so an entry must name a member that takes no
    // arguments.
    void (MyGoogleAds::*select)();
};
// A key has at most one row for each source, so one configured name starts at most one request per
// key: "popup" set to "facebook" runs only ShowFacebookPopup. The pair of "banner" and Main is
// left to ChooseMainBanner.
constexpr Choice kChoices[] = {
    {"banner", AdvertSource::Social, &MyGoogleAds::ShowFacebookBanner},
    {"banner", AdvertSource::Fallback, &MyGoogleAds::RequestUnityBanner},
    {"popup", AdvertSource::Main, &MyGoogleAds::RequestAdmobPopup},
    {"popup", AdvertSource::Social, &MyGoogleAds::ShowFacebookPopup},
    {"popup", AdvertSource::Fallback, &MyGoogleAds::RequestUnityPopup},
    {"adsmix_popup", AdvertSource::Fallback, &MyGoogleAds::RequestAdsMixUnityPopup},
    {"rewarded", AdvertSource::Main, &MyGoogleAds::RequestAdmobRewarded},
    {"rewarded", AdvertSource::Social, &MyGoogleAds::ShowFacebookRewarded},
};

template <class Number>
std::optional<Number> NumberOf(const Snapshot& node) {
    // A number outside the target type counts as missing instead of wrapping round: for
    // std::uint8_t, 5 passes while 300 and -1 give nothing.
    const std::optional<qint64> number = node.Integer();
    return number && std::in_range<Number>(*number) ? std::optional<Number>(*number) : std::nullopt;
}

// The list's keys are spelt without the characters that a database key cannot hold.
bool IsExcluded(const Device& device, const Snapshot& list) {
    // Spaces, dots and slashes are removed, so the model "AB 12/C" is compared as "AB12C".
    const QRegularExpression dropped("[ ./]");
    const QString model = QString(device.model).remove(dropped).trimmed();
    // Dots become underscores before the removal, which would otherwise lose them: "Android 9.1"
    // turns into "Android9_1", and an "osindexof" entry keyed "Android9" matches it.
    const QString system = QString(device.os).replace('.', '_').remove(dropped).trimmed();
    return std::ranges::any_of(list.Children(), [&](const Snapshot& entry) {
        // The entry's value names the kind of comparison and its key holds the text to look for.
        // An unknown kind matches nothing, and upper and lower case count as different.
        const QString match = entry.Text();
        return (match == "equal" && model == entry.Key()) ||
               (match == "osindexof" && system.contains(entry.Key())) ||
               (match == "modelindexof" && model.contains(entry.Key()));
    });
}

// Holds references only, the snapshot included, so an instance must not outlive the call that made
// it.
class AdvertConfig {
public:
    // The advert component is dereferenced at once, so it must already sit on the gateway's
    // object.
    AdvertConfig(MyFireBaseAction& gateway, const Snapshot& config)
        : gateway_(gateway),
          engine_(gateway.GetEngine()),
          flags_(gateway.Statics()),
          adverts_(*gateway.GetComponent<MyGoogleAds>()),
          config_(config) {}

    void Apply() {
        if (Text("b") == "1") flags_.ShowXtype = "1";
        ApplyGoogleSwitches();
        ApplySizes();
        // This runs before the table because the main banner may be replaced by the social one on
        // excluded devices. No row of the table matches Main for "banner", so it is not requested
        // twice.
        if (SourceOf("banner") == AdvertSource::Main) ChooseMainBanner();
        for (const Choice& choice : kChoices) {
            if (SourceOf(choice.key) == choice.source) (adverts_.*choice.select)();
        }
        if (config_.HasChild("color")) adverts_.Area.ChangeBG(Text("color"));
        // A missing or unusable "nextmin" keeps the present value.
        gateway_.XNexttime = NumberOf<int>(config_.Child("nextmin")).value_or(gateway_.XNexttime);
    }

private:
    QString Text(const char* key) const { return config_.Child(key).Text(); }

    // Two names are fixed and the third comes from the game's configuration. Any other name gives
    // None, which has no row in kChoices and so starts nothing.
    AdvertSource SourceOf(const char* key) const {
        const QString name = Text(key);
        if (name == "google") return AdvertSource::Main;
        if (name == "facebook") return AdvertSource::Social;
        const bool fallback = engine_.GetConfig().Matches("adverts/fallback_name", name);
        return fallback ? AdvertSource::Fallback : AdvertSource::None;
    }

    // Both switches work one way: "1" turns the question on and "2" turns the login off, while
    // other values leave the flags as they were. The button is hidden only if it exists at the
    // moment.
    void ApplyGoogleSwitches() {
        if (Text("askgooglelogin") == "1") gateway_.Google.AskGoogleLogin = true;
        if (Text("showgooglelogin") != "2") return;
        gateway_.Google.ShoowGoogleLogin = false;
        if (Object* button = engine_.FindAny("GoogleLoginButton")) button->Hide();
    }

    void ApplySizes() {
        flags_.MyBannerType =
            NumberOf<std::uint8_t>(config_.Child("adsizebanner")).value_or(flags_.MyBannerType);
        // toFloat gives 0 for text that is no number, which the second test rejects. The first
        // keeps out infinity and NaN.
        if (const float scale = Text("cardsize").toFloat(); std::isfinite(scale) && scale > 0)
            flags_.CardViewScale = scale;
        if (const auto mode = NumberOf<std::uint8_t>(config_.Child("largebannernew"))) {
            // The flag takes any number from 0 to 255, but SwitchBannerMode acts on three modes
            // only. With a mode such as 3, BannerSizeOf later yields no size and no banner is
            // created.
            flags_.LargeBanner = *mode;
            SwitchBannerMode(*mode);
        }
    }

    // Acts only when the mode differs from the stored one, so applying the same configuration
    // twice does not lay the strip out again. From "l5", mode 6 stores "l6" and rescales the menu,
    // while mode 0 stores "l1" and restores the standard strip. Mode 0 with neither large mode
    // stored does nothing.
    void SwitchBannerMode(int mode) {
        StoredSettings& settings = engine_.Settings();
        const QString stored = settings.GetString(kBannerModeKey);
        const bool was_large = stored == banner_setting::kLarge;
        const bool was_adaptive = stored == banner_setting::kLargeAdaptive;
        if (mode == banner_mode::kLarge && !was_large) {
            settings.SetString(kBannerModeKey, banner_setting::kLarge);
            adverts_.Area.ReResizeBannerCovered(BannerArea::Fit::Standard, mode, 0);
        } else if (mode == banner_mode::kLargeAdaptive && !was_adaptive) {
            // The strip is not resized here, as its height depends on the banner: MyGoogleAds does
            // it once one has loaded and been measured.
            settings.SetString(kBannerModeKey, banner_setting::kLargeAdaptive);
            if (AccountMenu* menu = gateway_.Menu()) menu->ScaleUIFromBannerMode();
        } else if (mode == banner_mode::kNormal && (was_large || was_adaptive)) {
            settings.SetString(kBannerModeKey, banner_setting::kNormal);
            adverts_.Area.ReResizeBannerCovered(BannerArea::Fit::Standard, mode, 0);
        }
    }

    void ChooseMainBanner() {
        if (!IsExcluded(gateway_.GetPlatform().Settings.device, config_.Child("deletebanner"))) {
            // An excluded device gets no main banner, and of the values of "2ndbanner" only the
            // social network is honoured. On that path "2b" may override the ShowXtype that "b"
            // set earlier in Apply.
            adverts_.RequestAdmobBanner();
        } else if (SourceOf("2ndbanner") == AdvertSource::Social) {
            adverts_.ShowFacebookBanner();
            if (const QString shown = Text("2b"); shown == "0" || shown == "1") flags_.ShowXtype = shown;
        }
    }

    MyFireBaseAction& gateway_;
    Engine& engine_;
    MyStatic& flags_;
    MyGoogleAds& adverts_;
    const Snapshot& config_;
};

}  // namespace

void ApplyAdvertConfig(MyFireBaseAction& gateway, const Snapshot& config) {
    AdvertConfig(gateway, config).Apply();
}

}  // namespace koz
