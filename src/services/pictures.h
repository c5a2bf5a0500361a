#pragma once

#include <QImage>
#include <QString>

#include "engine/task.h"

namespace koz {

class MyFireBaseAction;
class Object;

inline constexpr auto kEmptyAvatar = "avatars/empty";

// Fetches players' pictures for seats, list rows and pop-ups. Ids and picture values come from other players:
// ids are escaped, only web addresses are fetched, and `HttpLimits` bounds the bytes and the pixels.
// Nothing is cached.
class PictureLoader {
public:
    // The failure of a Google account whose picture's address could not be found out.
    static constexpr auto kLookupFailed = "picture-lookup";

    explicit PictureLoader(MyFireBaseAction& gateway) : gateway_(gateway) {}

    // `picture` is "G-" and a Google id, a Facebook id, an address, or empty: then `user_id` may be a
    // Facebook id.
    Task<QImage> LoadPic(const QString& user_id, const QString& picture) const;

    Task<QImage> LoadPictureUrl(const QString& address) const;
    Task<QImage> LoadFacebook(const QString& id) const;
    // The same picture through the graph path.
    Task<QImage> LoadPhotoFacebook(const QString& id) const;
    // From the database or the people service, as the remote configuration says.
    Task<QImage> LoadGoogle(const QString& user_id, const QString& picture) const;

private:
    Task<QImage> LoadGoogleHTTP(const QString& user_id) const;
    Task<QImage> LoadIsGoogleUrl(const QString& picture) const;
    template <class Answer, class Read>
    Task<QImage> LoadLookedUp(const Task<Answer>& lookup, Read address_in) const;
    QString Address(const QString& path, const QString& id) const;

    MyFireBaseAction& gateway_;
};

// What an image shows when its picture cannot be had. A failed Google lookup never changes it.
enum class PictureFallback { Keep, EmptyAvatar };

// Puts the picture on `image` when it arrives, unless `image` or the given `owner` is gone by then.
void ShowPicture(const Task<QImage>& picture, Object& image, PictureFallback fallback,
                 const QObject* owner = nullptr);

}  // namespace koz
