/*
 * Translates between the numeric reasons for a return to the lobby and the Turkish texts shown for
 * them, with one table searched in both directions.
 */
#include "table/lobby_message.h"

namespace koz::lobby_message {
namespace {

// Each text must stay unique, since CodeOf returns the first match: two of them differ only in
// their "Kod" number. Changing a text also changes what CodeOf recognises.
constexpr std::pair<int, const char*> kTexts[] = {
    {ConnectionLost, "Sunucu ile bağlantınız kesildi!"},
    {OutOfCoins, "Puanınız kalmadı!! reklam izleyerek ücretsiz puan kazanabilirsiniz"},
    {NoFreeSeat, "Oturacak yer kalmadı!! siz girdikten sonra oyun başladı tekrar deneyin"},
    {MissedTwoTurns, "2 defa oynamadığınız için odadan çıkarıldınız! Bağlantınızı kontrol edin! "},
    {MissedFivePlays, "Toplamda 5 kere oynamadığınız için odadan çıkarıldınız!"},
    {SignInAgain, "Sunucu ile bağlantınız kesildi Tekrar Giriş Yapın! Kod:877 "},
    {RejoinFailed, "Bağlantınızı kontrol edin. Odaya geri dönüş başarısız. Lütfen tekrar Giriş Yapın!"},
    {RoomClosed, "Üzgünüz bu odadaki tüm oyuncular çıktı ve oda kapandı!"},
    {TurnPassedTwice, "2 defa sıranız geçti. Odadan çıkarıldınız"},
    {HandMovedOn, "El geçti odadan çıkarıldınız!"},
    {ConnectionDropped, "Sunucu ile bağlantınız kesildi Tekrar giriş yapın! Kod:866"},
    {LostWhileLeaving, "Sunucu ile bağlantınız kesildi Tekrar giriş yapın! Kod:887"},
    {LostWhileEntering, "Odaya Giriş Sırasında Bağlantınız Koptu. Tekrar giriş yapın!"},
    {TableBroken, "Masada bir sorun oluştu, oyuna devam edilemiyor!"},
    {RemovedByOwner, "Odadan Çıkarıldınız!"},
    {TooFewCoins, "Puanınız yeterli değil! reklam izleyerek ücretsiz puan kazanabilirsiniz"},
};

}  // namespace

// The codes have gaps: 3 and 12, for instance, have no entry and give no text.
std::optional<QString> TextOf(int code) {
    for (const auto& [known, text] : kTexts) {
        if (known == code) return text;
    }
    return std::nullopt;
}

// Compares the whole text exactly, including case and the trailing space that some entries have; a
// trimmed copy of those is not found.
std::optional<int> CodeOf(const QString& text) {
    for (const auto& [code, known] : kTexts) {
        if (text == QString(known)) return code;
    }
    return std::nullopt;
}

}  // namespace koz::lobby_message
