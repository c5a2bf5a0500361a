/*
 * Shows a drawing at a seat at once and replaces it with the account's picture when that arrives.
 * Each avatar remembers whose it is and owns the object its download is tied to, so a change of
 * player or drawing cancels what was under way.
 */
#include "online_table/seat_photos.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "online_table/player_facts.h"
#include "services/gateway.h"
#include "services/texts.h"
#include "session/room_schema.h"

namespace koz {
namespace {

std::optional<Task<QImage>> FetchPhoto(const PictureLoader& pictures, const RoomPlayer& player) {
    const std::optional<LoginProvider> provider = ProviderOf(player);
    if (provider == LoginProvider::Google)
        return pictures.LoadGoogle(player.user_id, ReadText(player.properties, player_key::kPicture));
    // Other providers, and players who gave none, have no picture to fetch.
    if (provider != LoginProvider::Facebook) return std::nullopt;
    // A numeric user id serves as the Facebook id itself; otherwise the id comes from the player's
    // properties.
    return pictures.LoadFacebook(
        IsNumeric(player.user_id) ? player.user_id : ReadText(player.properties, player_key::kFacebookId));
}

}  // namespace

SeatPhotos::SeatPhotos(MyFireBaseAction& gateway, int seat_count) : gateway_(gateway) {
    for (int number = 1; number <= seat_count; ++number)
        avatars_.push_back({&gateway.Get("UserIcon" + QString::number(number))});
}

void SeatPhotos::ShowPlayer(int position, const RoomPlayer& player) {
    Avatar& avatar = avatars_.at(position);
    if (avatar.user_id != player.user_id) {
        // Has to run before the id is stored, because it resets the whole record.
        LoadPhotoRobot(position);
        avatar.user_id = player.user_id;
        avatar.download = std::make_unique<QObject>();
    }
    if (const auto photo = FetchPhoto(gateway_.Pictures, player))
        ShowPicture(*photo, *avatar.image, PictureFallback::EmptyAvatar, avatar.download.get());
}

void SeatPhotos::LoadPhotoRobot(int position) { ShowDrawing(position, kEmptyAvatar); }

void SeatPhotos::ShowDrawing(int position, const Sprite& drawing) {
    Avatar& avatar = avatars_.at(position);
    // Keeps just the image. The id goes too, so the next `ShowPlayer` starts afresh, even for the
    // same player.
    avatar = {avatar.image};
    avatar.image->SetSprite(drawing);
}

}  // namespace koz
