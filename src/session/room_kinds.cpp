/*
 * Turns room kinds into scene and lobby names and back, and works out entry fees and prizes from a
 * room's award.
 */
#include "session/room_kinds.h"

#include "table/scene_names.h"

namespace koz {
namespace {

// Builds the name of every kind and compares, so the lookup follows any change to Scene or Lobby.
// An unknown name gives nullopt.
std::optional<RoomKind> FindKind(QString (RoomKind::*name_of)() const, const QString& name) {
    for (const VariantInfo& info : kVariants) {
        for (const bool custom : {false, true}) {
            const RoomKind kind{info.variant, custom};
            if ((kind.*name_of)() == name) return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

QString RoomKind::Scene() const { return scene::OnlineTable(variant, custom); }
// Only the variant's name is lowered; the "C" is added afterwards and stays a capital.
QString RoomKind::Lobby() const { return scene::OfflineTable(variant).toLower() + (custom ? "C" : ""); }

std::optional<RoomKind> RoomKind::OfScene(const QString& scene) { return FindKind(&RoomKind::Scene, scene); }
std::optional<RoomKind> RoomKind::OfLobby(const QString& lobby) { return FindKind(&RoomKind::Lobby, lobby); }

// In single precision, so that every client names the same fee for a large award.
int GetMyEntryScore(int max_award) {
    // An award of 1600 gives a quarter of 400, plus 25 % of that, so 500. The cast drops
    // fractions: 100 gives 31.
    const float quarter = static_cast<float>(max_award) * 0.25F;
    return static_cast<int>(quarter + quarter / 100 * 25);
}

int GetMyWinAwards(int ranking, int max_award) {
    constexpr std::array kDivisorByPlace{1, 4, 8, 16};
    // Checked before the place is used as an index. With 1600, places 1 to 4 win 1600, 400, 200
    // and 100; others win 0.
    const bool placed = ranking >= 1 && ranking <= std::ssize(kDivisorByPlace);
    return placed ? max_award / kDivisorByPlace.at(ranking - 1) : 0;
}

}  // namespace koz
