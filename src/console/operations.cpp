/*
 * Holds the fixed table that ties the console's operation names to the routines they run, with the
 * texts shown for them. A caller goes through the table with `Operations` or looks one name up
 * with `FindOperation`, and can then call the entry's `run` with a job. The table is constant and
 * lasts as long as the program, so spans and pointers into it stay valid and nobody has to free
 * them.
 */
#include "console/operations.h"

#include "console/deletions.h"
#include "console/imports.h"
#include "console/purges.h"
#include "console/ranking.h"
#include "console/repairs.h"
#include "console/user_jobs.h"

namespace koz {
namespace {

// Starts at file 0. A `run` pointer has no room for a file number, so the table needs this
// wrapper.
Routine RemoveListedInvitations(Job& job) { return RemoveMyNodesFile(job, 0); }
// Ends at once without touching the job. The `co_return` makes it a routine, so the entries that
// use it have something to run and a caller needs no test for a null `run`.
Routine DoNothing(Job&) { co_return; }

// The entries name their group through these constants, so that one spelling serves the whole
// group.
constexpr auto kUpkeep = "BAKIM";
constexpr auto kPurges = "TEMİZLİK";
constexpr auto kInspections = "İNCELEME";
constexpr auto kRepairs = "ONARIM";
constexpr auto kImports = "AKTARIM VE SÜRÜM";

// clang-format off
constexpr Operation kOperations[] = {
    {kUpkeep, "SetAllRank", "Sıralamayı kur", "Score tablosunu günceller", SetAllRank},
    {kUpkeep, "DeleteUser", "Silme istekleri", "Silinmek isteyen ve 30 gündür girmeyen hesapları anonimleştirir", DeleteUser},
    {kUpkeep, "SetGuestName", "Adsızları adlandır", "Adı boş olan kayıtlara misafir adı verir", SetGuestName},
    {kUpkeep, "ReScoreUpdate", "Bekleyen puanlar", "sendcoinfirnewx listesindeki puanları hesaplara işler", ReScoreUpdate},

    {kPurges, "RemoveWhoIsOnline", "Çevrimiçi kayıtları", "Bütün çevrimiçi kayıtlarını siler", RemoveWhoIsOnline},
    {kPurges, "RemoveLoginRewards", "Günlük hediyeler", "Hediye kayıtlarını, metin sırasıyla sondan saklanan güne kadar siler", RemoveLoginRewards},
    {kPurges, "RemoveMyNodesFile", "Davetler", "Dosyadan Okur Siler", RemoveListedInvitations},

    {kInspections, "ShowUser", "Kullanıcı kaydı", "Ayarlardaki hesabın kaydını gösterir", ShowUser},
    {kInspections, "ShowFriends", "Arkadaşlar", "Arkadaşları Listeler", ShowFriends},
    {kInspections, "ShowUserScoreLog", "Puan geçmişi", "Ayarlardaki hesabın son 60 puan kaydını gösterir", ShowUserScoreLog},
    {kInspections, "GetBigValUsers", "Aşırı bakiye", "Bakiyesi olağan dışı yüksek ilk hesabı gösterir", GetBigValUsers},
    {kInspections, "ChechRakte", "Puanlama durumu", "Puanlama durumu (rateus) 1 olan ilk 500 hesabı gösterir", ChechRakte},
    {kInspections, "SearchError", "Bağlantı hataları", "OnConnectionFail türündeki son 2000 raporu sayar", SearchError},
    {kInspections, "RemoveMyNodes", "Oda kaydı (silmez)", "Databasedeki düğümleri siler", RemoveMyNodes},

    {kRepairs, "SetMinCoin", "Düşük bakiyeler", "500'ün altındaki ilk 2500 bakiyeyi 2000 yapar", SetMinCoin},
    {kRepairs, "GetEmailToUser", "Bakiye yaz", "Ayarlardaki hesabı gösterir ve bakiyesini yazar", GetEmailToUser},
    {kRepairs, "secscorerun", "Bakiye değiştir", "Ayarlardaki hesabın var olan bakiyesini değiştirir", secscorerun},
    {kRepairs, "UnBlockToUser", "Engeli kaldır", "Ayarlardaki hesabın diğerine koyduğu engeli kaldırır", UnBlockToUser},
    {kRepairs, "GetMyGuestQueue", "Yeni misafir adı", "Ayarlardaki hesaba yeni misafir numarası ve adı verir", RenumberGuest},

    {kImports, "Import", "Eski kullanıcılar", "Eski sistemin kullanıcılarını aktarır", Import},
    {kImports, "ImportWorldRanking", "Eski sıralama", "Eski sistemin sıralamasını aktarır", ImportWorldRanking},
    {kImports, "SetVersionBlock", "Sürümleri engelle", "iOS 100–511 sürümlerini güncellemeye zorlar", SetVersionBlock},
    {kImports, "CreateConfig", "Yapılandırma", "İşlem yapmaz: yapılandırmayı sunucu oluşturur", DoNothing},
    {kImports, "SetVersion", "Sürüm kaydı", "İşlem yapmaz: sürüm kayıtları sunucudan yazılır", DoNothing},
};
// clang-format on

}  // namespace

std::span<const Operation> Operations() { return kOperations; }

// Compares whole names, case included: "SetAllRank" finds the first entry, "setallrank" finds
// none. The name is the table's, which can differ from the routine's: "GetMyGuestQueue" runs
// `RenumberGuest`.
const Operation* FindOperation(const QString& name) {
    const auto found =
        std::ranges::find_if(kOperations, [&](const Operation& operation) { return name == operation.name; });
    // The search gives the end of the array when nothing matches. That address is past the last
    // entry and must not be read, so it becomes null.
    return found == std::end(kOperations) ? nullptr : found;
}

}  // namespace koz
