import QtQuick

// The rules, a page for the basics and one for each variant. A paragraph is a heading and its text.
QtObject {
    readonly property var pages: [{
        name: "Basics", tab: "Genel", sprite: "icons/cards",
        paragraphs: [
            ["Amaç", "Herkes sırayla birer kart atar. Yerdeki en büyük koz, koz yoksa ilk atılan rengin en büyüğü eli alır; alan yeni eli başlatır. Sıralama A, K, Q, J, 10 … 2'dir."],
            ["Kart atma", "Yerdeki renkten atmak ve geçebiliyorsanız geçmek zorunludur. O renk yoksa koz atılır; yerde koz varsa mümkünse daha büyüğü. Kozunuz da yoksa istediğinizi atın."],
            ["Kozla başlama", "Koz Kesmeli: biri kozla kesmeden ele kozla başlanamaz (elde yalnız koz kalmadıysa).\nA-K-Q Olmalı: kozun as, papaz ve kızını tutan da başlayabilir.\nHerkes: her zaman serbesttir."],
            ["Oyunun sonu", "Seçtiğiniz sayıda dağıtım oynanınca puanı en yüksek olan kazanır. Eşitlikte ya da kimse artıda değilse oyun uzar."],
            ["King", "Robotlara karşı çok yüksek bir sayıyla ihaleyi alırsanız King diyebilirsiniz. Oyun o dağıtımla biter: tutturursanız kazanır, batarsanız kaybedersiniz."],
            ["İpuçları", "Robotlara karşı oyun başlamadan masayı hızla yana kaydırırsanız kartlar yeniden dağıtılır. Köşedeki simgeleri taşımak için birine 2 saniye basılı tutun."]]
    }, {
        name: "Ihale", tab: "İhale", sprite: "variants/Ihale",
        paragraphs: [
            ["4 oyuncu, 13'er kart", "Herkes kendi için oynar. Yerdeki renge uymak ve geçebiliyorsanız geçmek, renk yoksa koz atmak zorunludur."],
            ["İhale", "Sırayla kaç el alacağınızı söyleyin (5–13) ya da pas deyin. En yüksek sayıyı söyleyen kozu seçer ve ilk kartı atar. Herkes pas derse ihale 4 ile ilk konuşana kalır."],
            ["Puan", "Alınan her el 1 puandır. İhaleci söylediğinden az alırsa batar ve ihale kadar eksi yazar. Hiç el alamayan da ihale kadar eksi yazar."],
            ["Örnek", "8 deyip 9 el alan +9, 7 el alan −8 yazar."],
            ["King", "11 ve üstüyle ihaleyi alınca denebilir."]]
    }, {
        name: "Esli", tab: "Eşli", sprite: "variants/Esli",
        paragraphs: [
            ["2 takım, 13'er kart", "Karşınızdaki oyuncu eşinizdir; aldığınız eller toplanır. Renge uymak ve geçmek, renk yoksa koz atmak zorunludur."],
            ["İhale", "Takımın kaç el alacağını söyleyin (8–13) ya da pas deyin. En yüksek sayıyı söyleyen kozu seçer. Herkes pas derse ihale 7 ile ilk konuşana kalır."],
            ["Açık el", "İhalecinin eşi kartlarını masaya açar. İhale sizin takımdaysa eşinizin kartlarını da siz atarsınız."],
            ["Puan", "Takım aldığı el kadar puan yazar. İhaleyi tutturamayan ya da hiç el alamayan takım ihale kadar eksi yazar."],
            ["King", "13 ile ihaleyi alınca denebilir."]]
    }, {
        name: "KozMaca", tab: "Koz Maça", sprite: "variants/KozMaca",
        paragraphs: [
            ["4 oyuncu, 13'er kart", "Koz her zaman maçadır. Renge uymak ve geçmek, renk yoksa koz atmak zorunludur."],
            ["Tahmin", "Herkes kaç el alacağını söyler (1–13) ve kendi sözünden sorumludur."],
            ["Puan", "Tutturan, söylediğinin 10 katını ve her fazla el için 1 puan alır. Eksik alan ya da 3 ve daha çok fazla alan 10 katı kadar eksi yazar. 4 deyip 6 alan +42, 3 ya da 7 alan −40 yazar."],
            ["El almaz (E)", "Hiç el almazsanız +50, tek el bile alırsanız −50 yazarsınız. Bu puan ve fazla el sınırı ayara ve odaya göre değişir."],
            ["King", "9 ve üstüyle en yüksek tahmin sizinse denebilir."]]
    }, {
        name: "Gommeli", tab: "Gömmeli", sprite: "variants/Gommeli",
        paragraphs: [
            ["3 oyuncu, 16'şar kart", "Artan 4 kart yerde kapalı durur. Renge uymak ve geçmek, renk yoksa koz atmak zorunludur."],
            ["İhale", "Kaç el alacağınızı söyleyin (8–16) ya da pas deyin. Herkes pas derse ihale 7 ile ilk konuşana kalır."],
            ["Gömme", "İhaleyi alan kozu seçer, elinden 4 kart gömer ve yerdeki 4 kartı alır. Gömülen kartlar oyuna girmez."],
            ["Puan", "Alınan her el 1 puandır. İhaleyi tutturamayan ya da hiç el alamayan ihale kadar eksi yazar."],
            ["King", "14 ve üstüyle ihaleyi alınca denebilir."]]
    }]
}
