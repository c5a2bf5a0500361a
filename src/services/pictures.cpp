/*
 * Turns a player's id or picture value into a task for an image, and puts arrived images on scene
 * objects. `LoadPic` picks the source from the form of the value. Facebook pictures and plain
 * addresses take one download, while Google pictures first need their address, which
 * `LoadLookedUp` chains to the download. Failures travel inside the task, and their code decides
 * in `ShowPicture` whether the image changes.
 */
#include "services/pictures.h"

#include <QJsonArray>

#include "core/my_static.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/login_params.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr int kFacebookSide = 100;

Task<QImage> Failed(const char* code) {
    Task<QImage> task;
    task.Fail({code, "The player has no picture."});
    return task;
}

QString Escaped(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Takes the bottom rows from the left edge. A picture of 120 by 150 gives the 100 by 100 square
// that starts at row 50. One of 80 by 60 would start at row -40, and the intersection with its own
// bounds keeps it whole instead of padding it.
QImage LowerLeftSquare(const QImage& picture) {
    const QRect square(0, picture.height() - kFacebookSide, kFacebookSide, kFacebookSide);
    return picture.copy(square & picture.rect());
}

// A missing list, entry or field gives an empty string, which `LoadLookedUp` counts as a failed
// lookup.
QString GetMyPhoto(const QJsonObject& person) { return person["photos"][0]["url"].toString(); }

}  // namespace

QString PictureLoader::Address(const QString& path, const QString& id) const {
    return gateway_.GetPlatform().Settings.server + path.arg(Escaped(id));
}

Task<QImage> PictureLoader::LoadPic(const QString& user_id, const QString& picture) const {
    // This test must come first: "G-123" is not numeric and would otherwise be fetched as an
    // address.
    if (picture.contains(kGooglePicturePrefix)) return LoadGoogle(user_id, picture);
    if (picture.isEmpty()) return LoadFacebook(user_id);
    return IsNumeric(picture) ? LoadFacebook(picture) : LoadPictureUrl(picture);
}

Task<QImage> PictureLoader::LoadPictureUrl(const QString& address) const {
    return gateway_.GetPlatform().Http.GetImage(address);
}

Task<QImage> PictureLoader::LoadFacebook(const QString& id) const {
    if (!IsNumeric(id)) return Failed(http_error::kBadAddress);
    Task<QImage> task;
    LoadPictureUrl(Address("/%1/picture?height=100&width=100", id))
        .Then(&gateway_, [task](Result<QImage> picture) {
            picture.value = LowerLeftSquare(picture.value);
            task.Settle(std::move(picture));
        });
    return task;
}

Task<QImage> PictureLoader::LoadPhotoFacebook(const QString& id) const {
    return LoadPictureUrl(Address("/picture?ids=%1&width=100&height=100&type=square", id));
}

template <class Answer, class Read>
Task<QImage> PictureLoader::LoadLookedUp(const Task<Answer>& lookup, Read address_in) const {
    Task<QImage> task;
    lookup.Then(&gateway_, [this, task, address_in](const Result<Answer>& answer) {
        const QString address = answer.Ok() ? address_in(answer.value) : QString();
        // A failed lookup and an empty address both end as `kLookupFailed`, while a failed
        // download keeps its own code, so `ShowPicture` can tell them apart.
        const Task<QImage> download = address.isEmpty() ? Failed(kLookupFailed) : LoadPictureUrl(address);
        download.Then(&gateway_, [task](const Result<QImage>& picture) { task.Settle(picture); });
    });
    return task;
}

Task<QImage> PictureLoader::LoadGoogle(const QString& user_id, const QString& picture) const {
    return gateway_.Statics().GPictrue ? LoadGoogleHTTP(user_id) : LoadIsGoogleUrl(picture);
}

Task<QImage> PictureLoader::LoadGoogleHTTP(const QString& user_id) const {
    if (!Database::IsValidKey(user_id)) return Failed(kLookupFailed);
    return LoadLookedUp(gateway_.Db().Reference(db::kPictureAddresses).Child(user_id).GetValue(),
                        [](const Snapshot& address) { return address.Text(); });
}

Task<QImage> PictureLoader::LoadIsGoogleUrl(const QString& picture) const {
    const QString id = QString(picture).remove(kGooglePicturePrefix);
    // `remove` changes nothing when the prefix is absent, so an unchanged text is refused: "G-123"
    // gives "123", but a bare "123" fails here.
    if (id == picture || !IsNumeric(id)) return Failed(kLookupFailed);
    const QString address =
        Address("/v1/people/%1?personFields=photos&key=", id) + Escaped(gateway_.Statics().GoogleApiKey);
    return LoadLookedUp(gateway_.GetPlatform().Http.GetJson(address), GetMyPhoto);
}

void ShowPicture(const Task<QImage>& picture, Object& image, PictureFallback fallback, const QObject* owner) {
    picture.Then(owner ? owner : &image, [image = QPointer(&image), fallback](const Result<QImage>& result) {
        // With a separate `owner` the image can go first. `QPointer` covers one that is deleted,
        // `IsDestroyed` one that is marked so but still in memory.
        if (!image || image->IsDestroyed()) return;
        if (result.Ok()) return image->SetSprite(Sprite(result.value));
        if (fallback == PictureFallback::EmptyAvatar && result.failure->code != PictureLoader::kLookupFailed)
            image->SetSprite(kEmptyAvatar);
    });
}

}  // namespace koz
