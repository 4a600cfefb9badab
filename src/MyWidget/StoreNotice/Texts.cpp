/*
 * Chooses the wording for news about storing data and builds a two-part message from it. A caller
 * first gets the texts of a language and region from textsFor, then passes them with the news to
 * messageOf, which asks reasonOf for the sentence that explains the problem. The texts live in one
 * constant table that is built on first use and searched from the top, so the order of its rows
 * decides which regional variant is found. A language without a row gets English. Nothing here
 * keeps state between calls, and nothing is displayed here.
 */
#include "MyWidget/StoreNotice/Texts.h"

#include <vector>

using Platform::StoreNews;
using Platform::StoreProblem;

namespace MyWidget::StoreNotice {
namespace {

// Joins a language tag and a region to one full set of texts. Both are compared exactly, with case
// and underscore, so "_PT" with "br" does not match the row for "BR" and gets the general
// Portuguese texts instead.
struct Row {
    QString language;
    /// Empty for any; such a row stands after the others of its language.
    QString region;
    // Held by value, so each row owns its set and textsFor can return a reference into the table.
    // Two rows may carry equal sets, as "_ES" and "_MX" do.
    NoticeTexts texts;
};

// The strings fill NoticeTexts by position, here and in the table. Swapping two of them, or
// leaving one out in the middle, still compiles and shows the wrong sentence, so a new text has to
// be added at the same place in every set. The reasons for a problem are whole sentences with
// their own full stop, because messageOf may put another sentence behind them. This set serves
// twice, as the row for "_EN" and as the fallback of textsFor.
const NoticeTexts English{"Not saved",
                          "The disk is full.",
                          "The storage folder cannot be written.",
                          "Another program is using the calendar's data.",
                          "The data file is damaged.",
                          "The data could not be written.",
                          "Saving works again.",
                          "A damaged data file was kept",
                          "Kept as %1. A new file is in use.",
                          "What is not saved is lost on quitting.",
                          "Bellwick Calendar cannot start",
                          "It cannot keep your data in this folder:",
                          "A file of that name is in the way.",
                          "Close"};

// Named because two rows use it, "_ES" and "_MX". Both tags stand in the language column, so
// Mexican Spanish is chosen by its own language tag and not by a region. A wording that should
// differ between the two needs a set of its own for one of them.
const NoticeTexts Spanish{"No guardado",
                          "El disco está lleno.",
                          "No se puede escribir en la carpeta de almacenamiento.",
                          "Otro programa está usando los datos del calendario.",
                          "El archivo de datos está dañado.",
                          "No se pudieron escribir los datos.",
                          "El guardado funciona de nuevo.",
                          "Se conservó un archivo de datos dañado",
                          "Conservado como %1. Se usa un archivo nuevo.",
                          "Lo que no se guardó se pierde al salir.",
                          "Bellwick Calendario no puede iniciarse",
                          "No puede guardar sus datos en esta carpeta:",
                          "Ya existe un archivo con ese nombre.",
                          "Cerrar"};

// The tags are the ones that callers must pass, and they are not all ISO language codes: Czech
// stands under "_CZ", Swedish under "_SE" and Danish under "_DK", while "_UK" is Ukrainian and not
// British English. Asking for "_CS" therefore ends in English. Where a language has regional
// variants, the row with a region comes first: "BR" before general Portuguese, and "CN", in
// simplified characters, before general Chinese, in traditional ones.
const std::vector<Row>& rows() {
    // Built at the first call, and C++ guarantees that this happens once even if several threads
    // call together. It copies English and Spanish, so that first call must come after those
    // constants have been initialised; a static initialiser in another source file may run too
    // early for that. Being constant, the vector never reallocates, which keeps references into it
    // valid. In the ninth text of a set, %1 is the place of a file name and may stand anywhere:
    // the Turkish sentence begins with it, the Hungarian one has it in the middle.
    static const std::vector<Row> table{
        {"_EN", "", English},
        {"_DE",
         "",
         {"Nicht gespeichert", "Der Datenträger ist voll.",
          "In den Speicherordner kann nicht geschrieben werden.",
          "Ein anderes Programm verwendet die Kalenderdaten.", "Die Datendatei ist beschädigt.",
          "Die Daten konnten nicht geschrieben werden.", "Speichern funktioniert wieder.",
          "Eine beschädigte Datendatei wurde aufbewahrt",
          "Aufbewahrt als %1. Eine neue Datei wird verwendet.",
          "Beim Beenden geht Nicht-Gespeichertes verloren.", "Bellwick Kalender kann nicht starten",
          "Die Daten können nicht in diesem Ordner gespeichert werden:",
          "Eine Datei mit diesem Namen ist im Weg.", "Schließen"}},
        {"_FR",
         "",
         {"Non enregistré", "Le disque est plein.", "Impossible d'écrire dans le dossier de stockage.",
          "Un autre programme utilise les données du calendrier.", "Le fichier de données est endommagé.",
          "Les données n'ont pas pu être écrites.", "L'enregistrement fonctionne de nouveau.",
          "Un fichier de données endommagé a été conservé",
          "Conservé sous %1. Un nouveau fichier est utilisé.",
          "Ce qui n'est pas enregistré est perdu en quittant.", "Bellwick Calendrier ne peut pas démarrer",
          "Impossible de conserver vos données dans ce dossier :", "Un fichier porte déjà ce nom.",
          "Fermer"}},
        {"_ES", "", Spanish},
        {"_MX", "", Spanish},
        {"_IT",
         "",
         {"Non salvato", "Il disco è pieno.", "Impossibile scrivere nella cartella dei dati.",
          "Un altro programma sta usando i dati del calendario.", "Il file dei dati è danneggiato.",
          "Impossibile scrivere i dati.", "Il salvataggio funziona di nuovo.",
          "È stato conservato un file di dati danneggiato", "Conservato come %1. Si usa un nuovo file.",
          "Ciò che non è salvato va perso all'uscita.", "Bellwick Calendario non può avviarsi",
          "Impossibile conservare i tuoi dati in questa cartella:", "Esiste già un file con questo nome.",
          "Chiudi"}},
        {"_PT",
         "BR",
         {"Não salvo", "O disco está cheio.", "Não é possível gravar na pasta de armazenamento.",
          "Outro programa está usando os dados do calendário.", "O arquivo de dados está danificado.",
          "Não foi possível gravar os dados.", "O salvamento voltou a funcionar.",
          "Um arquivo de dados danificado foi guardado", "Guardado como %1. Um novo arquivo está em uso.",
          "O que não foi salvo é perdido ao sair.", "Bellwick Calendário não pode iniciar",
          "Não é possível guardar seus dados nesta pasta:", "Já existe um arquivo com esse nome.", "Fechar"}},
        {"_PT",
         "",
         {"Não guardado", "O disco está cheio.", "Não é possível escrever na pasta de armazenamento.",
          "Outro programa está a usar os dados do calendário.", "O ficheiro de dados está danificado.",
          "Não foi possível escrever os dados.", "A gravação voltou a funcionar.",
          "Foi mantido um ficheiro de dados danificado",
          "Mantido como %1. Está a ser usado um novo ficheiro.", "O que não foi guardado perde-se ao sair.",
          "Bellwick Calendário não consegue iniciar", "Não é possível guardar os seus dados nesta pasta:",
          "Já existe um ficheiro com esse nome.", "Fechar"}},
        {"_NL",
         "",
         {"Niet opgeslagen", "De schijf is vol.", "Er kan niet in de opslagmap worden geschreven.",
          "Een ander programma gebruikt de agendagegevens.", "Het gegevensbestand is beschadigd.",
          "De gegevens konden niet worden geschreven.", "Opslaan werkt weer.",
          "Een beschadigd gegevensbestand is bewaard", "Bewaard als %1. Er wordt een nieuw bestand gebruikt.",
          "Wat niet is opgeslagen, gaat bij het afsluiten verloren.", "Bellwick Kalender kan niet starten",
          "Uw gegevens kunnen niet in deze map worden bewaard:", "Er staat al een bestand met die naam.",
          "Sluiten"}},
        {"_RU",
         "",
         {"Не сохранено", "Диск заполнен.", "Невозможно записать в папку хранения.",
          "Другая программа использует данные календаря.", "Файл данных повреждён.",
          "Не удалось записать данные.", "Сохранение снова работает.",
          "Повреждённый файл данных сохранён отдельно", "Сохранён как %1. Используется новый файл.",
          "Несохранённое будет потеряно при выходе.", "Bellwick календарь не может запуститься",
          "Невозможно хранить данные в этой папке:", "Вместо папки там файл с тем же именем.", "Закрыть"}},
        {"_UK",
         "",
         {"Не збережено", "Диск заповнений.", "Неможливо записати в папку зберігання.",
          "Інша програма використовує дані календаря.", "Файл даних пошкоджено.", "Не вдалося записати дані.",
          "Збереження знову працює.", "Пошкоджений файл даних збережено окремо",
          "Збережено як %1. Використовується новий файл.", "Незбережене буде втрачено під час виходу.",
          "Bellwick календар не може запуститися",
          "Неможливо зберігати дані в цій папці:", "Замість папки там файл з тією ж назвою.", "Закрити"}},
        {"_PL",
         "",
         {"Nie zapisano", "Dysk jest pełny.", "Nie można zapisywać w folderze danych.",
          "Inny program używa danych kalendarza.", "Plik danych jest uszkodzony.",
          "Nie udało się zapisać danych.", "Zapisywanie znów działa.", "Zachowano uszkodzony plik danych",
          "Zachowano jako %1. Używany jest nowy plik.",
          "To, czego nie zapisano, zostanie utracone przy zamknięciu.",
          "Bellwick Kalendarz nie może się uruchomić", "Nie można przechowywać danych w tym folderze:",
          "Zamiast folderu jest tam plik o tej nazwie.", "Zamknij"}},
        {"_CZ",
         "",
         {"Neuloženo", "Disk je plný.", "Do složky s daty nelze zapisovat.",
          "Data kalendáře používá jiný program.", "Datový soubor je poškozený.", "Data nelze zapsat.",
          "Ukládání opět funguje.", "Poškozený datový soubor byl uschován",
          "Uschován jako %1. Používá se nový soubor.", "Neuložené se při ukončení ztratí.",
          "Bellwick Kalendář nelze spustit",
          "Data nelze ukládat do této složky:", "Místo složky je tam soubor se stejným názvem.", "Zavřít"}},
        {"_SK",
         "",
         {"Neuložené", "Disk je plný.", "Do priečinka s údajmi nemožno zapisovať.",
          "Údaje kalendára používa iný program.", "Dátový súbor je poškodený.",
          "Údaje sa nepodarilo zapísať.", "Ukladanie opäť funguje.", "Poškodený dátový súbor bol odložený",
          "Odložený ako %1. Používa sa nový súbor.", "Neuložené sa pri ukončení stratí.",
          "Bellwick Kalendár sa nedá spustiť", "Údaje nemožno ukladať do tohto priečinka:",
          "Namiesto priečinka je tam súbor s rovnakým názvom.", "Zavrieť"}},
        {"_JA",
         "",
         {"保存できませんでした", "ディスクがいっぱいです。", "保存先のフォルダーに書き込めません。",
          "別のプログラムがカレンダーのデータを使用しています。", "データファイルが壊れています。",
          "データを書き込めませんでした。", "保存できるようになりました。",
          "壊れたデータファイルを残しました", "%1 として残しました。新しいファイルを使用しています。",
          "保存されていない内容は終了時に失われます。", "Bellwickカレンダーを起動できません",
          "このフォルダーにデータを保存できません：", "同じ名前のファイルがあります。", "閉じる"}},
        {"_ZH",
         "CN",
         {"未保存", "磁盘已满。", "无法写入存储文件夹。", "另一个程序正在使用日历数据。", "数据文件已损坏。",
          "无法写入数据。", "已恢复保存。", "已保留损坏的数据文件", "已保留为 %1。正在使用新文件。",
          "未保存的内容将在退出时丢失。", "Bellwick日历无法启动", "无法在此文件夹中保存数据：",
          "该位置有一个同名文件。", "关闭"}},
        {"_ZH",
         "",
         {"未儲存", "磁碟已滿。", "無法寫入儲存資料夾。", "另一個程式正在使用日曆資料。", "資料檔案已損壞。",
          "無法寫入資料。", "已恢復儲存。", "已保留損壞的資料檔案", "已保留為 %1。正在使用新檔案。",
          "未儲存的內容將在結束時遺失。", "Bellwick日曆無法啟動", "無法在此資料夾中儲存資料：",
          "該位置有一個同名檔案。", "關閉"}},
        {"_KO",
         "",
         {"저장되지 않음", "디스크가 가득 찼습니다.", "저장 폴더에 쓸 수 없습니다.",
          "다른 프로그램이 캘린더 데이터를 사용 중입니다.", "데이터 파일이 손상되었습니다.",
          "데이터를 쓸 수 없습니다.", "다시 저장할 수 있습니다.", "손상된 데이터 파일을 보관했습니다",
          "%1(으)로 보관했습니다. 새 파일을 사용합니다.", "저장되지 않은 내용은 종료하면 사라집니다.",
          "Bellwick 캘린더를 시작할 수 없습니다",
          "이 폴더에 데이터를 보관할 수 없습니다:", "같은 이름의 파일이 있습니다.", "닫기"}},
        {"_SE",
         "",
         {"Inte sparat", "Disken är full.", "Det går inte att skriva i lagringsmappen.",
          "Ett annat program använder kalenderns data.", "Datafilen är skadad.",
          "Det gick inte att skriva data.", "Sparandet fungerar igen.", "En skadad datafil har behållits",
          "Behållen som %1. En ny fil används.", "Det som inte är sparat går förlorat när du avslutar.",
          "Bellwick Kalender kan inte starta",
          "Dina data kan inte lagras i den här mappen:", "En fil med samma namn står i vägen.", "Stäng"}},
        {"_NO",
         "",
         {"Ikke lagret", "Disken er full.", "Kan ikke skrive til lagringsmappen.",
          "Et annet program bruker kalenderdataene.", "Datafilen er skadet.", "Kunne ikke skrive dataene.",
          "Lagring fungerer igjen.", "En skadet datafil ble tatt vare på",
          "Tatt vare på som %1. En ny fil er i bruk.", "Det som ikke er lagret, går tapt når du avslutter.",
          "Bellwick Kalender kan ikke starte",
          "Dataene kan ikke lagres i denne mappen:", "En fil med samme navn er i veien.", "Lukk"}},
        {"_DK",
         "",
         {"Ikke gemt", "Disken er fuld.", "Der kan ikke skrives i lagringsmappen.",
          "Et andet program bruger kalenderens data.", "Datafilen er beskadiget.",
          "Dataene kunne ikke skrives.", "Gemning virker igen.", "En beskadiget datafil blev gemt til side",
          "Gemt som %1. En ny fil er i brug.", "Det, der ikke er gemt, går tabt, når du afslutter.",
          "Bellwick Kalender kan ikke starte",
          "Dine data kan ikke gemmes i denne mappe:", "En fil med samme navn er i vejen.", "Luk"}},
        {"_FI",
         "",
         {"Ei tallennettu", "Levy on täynnä.", "Tallennuskansioon ei voi kirjoittaa.",
          "Toinen ohjelma käyttää kalenterin tietoja.", "Tietotiedosto on vioittunut.",
          "Tietoja ei voitu kirjoittaa.", "Tallennus toimii taas.", "Vioittunut tietotiedosto säilytettiin",
          "Säilytetty nimellä %1. Uusi tiedosto on käytössä.", "Tallentamaton menetetään lopetettaessa.",
          "Bellwick Kalenteri ei voi käynnistyä",
          "Tietoja ei voi säilyttää tässä kansiossa:", "Samanniminen tiedosto on tiellä.", "Sulje"}},
        {"_TR",
         "",
         {"Kaydedilmedi", "Disk dolu.", "Depolama klasörüne yazılamıyor.",
          "Takvim verilerini başka bir program kullanıyor.", "Veri dosyası bozuk.", "Veriler yazılamadı.",
          "Kaydetme yeniden çalışıyor.", "Bozuk bir veri dosyası saklandı",
          "%1 olarak saklandı. Yeni bir dosya kullanılıyor.", "Kaydedilmeyenler çıkışta kaybolacak.",
          "Bellwick Takvim başlatılamıyor", "Veriler bu klasörde saklanamıyor:", "Aynı adda bir dosya var.",
          "Kapat"}},
        {"_ID",
         "",
         {"Tidak tersimpan", "Disk penuh.", "Folder penyimpanan tidak dapat ditulisi.",
          "Program lain sedang memakai data kalender.", "Berkas data rusak.", "Data tidak dapat ditulis.",
          "Penyimpanan berfungsi lagi.", "Berkas data yang rusak telah disimpan",
          "Disimpan sebagai %1. Berkas baru sedang dipakai.", "Yang belum tersimpan akan hilang saat keluar.",
          "Bellwick Kalender tidak dapat dimulai",
          "Data tidak dapat disimpan di folder ini:", "Ada berkas dengan nama yang sama.", "Tutup"}},
        {"_MS",
         "",
         {"Tidak disimpan", "Cakera penuh.", "Folder storan tidak boleh ditulis.",
          "Program lain sedang menggunakan data kalendar.", "Fail data rosak.", "Data tidak dapat ditulis.",
          "Penyimpanan berfungsi semula.", "Fail data yang rosak telah disimpan",
          "Disimpan sebagai %1. Fail baharu sedang digunakan.",
          "Apa yang belum disimpan akan hilang semasa keluar.", "Bellwick Kalendar tidak dapat dimulakan",
          "Data tidak dapat disimpan dalam folder ini:", "Terdapat fail dengan nama yang sama.", "Tutup"}},
        {"_VI",
         "",
         {"Chưa lưu", "Ổ đĩa đã đầy.", "Không thể ghi vào thư mục lưu trữ.",
          "Một chương trình khác đang dùng dữ liệu lịch.", "Tệp dữ liệu bị hỏng.", "Không thể ghi dữ liệu.",
          "Đã lưu lại được.", "Đã giữ lại một tệp dữ liệu bị hỏng",
          "Đã giữ lại với tên %1. Đang dùng một tệp mới.", "Những gì chưa lưu sẽ bị mất khi thoát.",
          "Lịch Bellwick không thể khởi động",
          "Không thể lưu dữ liệu trong thư mục này:", "Có một tệp trùng tên ở đó.", "Đóng"}},
        {"_EL",
         "",
         {"Δεν αποθηκεύτηκε", "Ο δίσκος είναι γεμάτος.",
          "Δεν είναι δυνατή η εγγραφή στον φάκελο αποθήκευσης.",
          "Ένα άλλο πρόγραμμα χρησιμοποιεί τα δεδομένα του ημερολογίου.",
          "Το αρχείο δεδομένων έχει καταστραφεί.", "Δεν ήταν δυνατή η εγγραφή των δεδομένων.",
          "Η αποθήκευση λειτουργεί ξανά.", "Ένα κατεστραμμένο αρχείο δεδομένων φυλάχτηκε",
          "Φυλάχτηκε ως %1. Χρησιμοποιείται νέο αρχείο.", "Ό,τι δεν αποθηκεύτηκε θα χαθεί με την έξοδο.",
          "Το Bellwick Ημερολόγιο δεν μπορεί να ξεκινήσει",
          "Τα δεδομένα δεν μπορούν να φυλαχτούν σε αυτόν τον φάκελο:", "Υπάρχει ήδη αρχείο με αυτό το όνομα.",
          "Κλείσιμο"}},
        {"_RO",
         "",
         {"Nesalvat", "Discul este plin.", "Nu se poate scrie în dosarul de stocare.",
          "Alt program folosește datele calendarului.", "Fișierul de date este deteriorat.",
          "Datele nu au putut fi scrise.", "Salvarea funcționează din nou.",
          "Un fișier de date deteriorat a fost păstrat", "Păstrat ca %1. Se folosește un fișier nou.",
          "Ce nu a fost salvat se pierde la ieșire.", "Bellwick Calendar nu poate porni",
          "Datele nu pot fi păstrate în acest dosar:", "Există deja un fișier cu acest nume.", "Închide"}},
        {"_HU",
         "",
         {"Nincs mentve", "A lemez megtelt.", "A tárolómappába nem lehet írni.",
          "Egy másik program használja a naptár adatait.", "Az adatfájl sérült.",
          "Az adatokat nem sikerült kiírni.", "A mentés újra működik.", "Egy sérült adatfájlt megőriztünk",
          "Megőrizve ezen a néven: %1. Új fájl van használatban.", "Kilépéskor elvész, ami nincs mentve.",
          "A Bellwick Naptár nem tud elindulni",
          "Az adatok nem tárolhatók ebben a mappában:", "Egy ugyanilyen nevű fájl van ott.", "Bezárás"}},
    };
    return table;
}

} // namespace

// Returns the first row that fits, without copying it. The reference points into the static table
// or to English and so stays valid until the program's statics are destroyed; a caller may keep it
// while the language does not change. For "_ZH" with "CN" the simplified row answers, while "_ZH"
// with "TW", or with an empty region, passes it by and gets the traditional one.
const NoticeTexts& textsFor(const QString& language, const QString& region) {
    for (const Row& row : rows()) {
        // An empty region in the row accepts whatever the caller passes. That is why a general row
        // must stand below the regional ones: were the general "_PT" row first, it would answer
        // for "BR" too and the Brazilian texts would never be reached.
        if (row.language == language && (row.region.isEmpty() || row.region == region))
            return row.texts;
    }
    // Reached only for a language that has no row, since every language in the table has one with
    // an empty region. A language added with regional rows alone would also end here for its other
    // regions.
    return English;
}

// Gives the sentence for a problem in the language of the texts passed in. The result is complete
// in itself, so it can be the whole detail of a message or the first of two sentences.
QString reasonOf(StoreProblem problem, const NoticeTexts& texts) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a StoreProblem added later.
    switch (problem) {
    case StoreProblem::Full: return texts.full;
    case StoreProblem::ReadOnly: return texts.readOnly;
    case StoreProblem::Busy: return texts.busy;
    case StoreProblem::Damaged: return texts.damaged;
    case StoreProblem::NotAFolder: return texts.notAFolder;
    // Leaves the switch for the general sentence below, which also answers for a value outside the
    // enumeration.
    case StoreProblem::Other: break;
    }
    return texts.other;
}

// Fills a message with a heading first and the detail second. NotStored and LostOnQuit share a
// heading and differ only in the detail, so a reader of the result cannot tell them apart by the
// heading alone.
Message messageOf(const StoreNews& news, const NoticeTexts& texts) {
    switch (news.kind) {
    case StoreNews::Kind::NotStored: return {texts.notSaved, reasonOf(news.problem, texts)};
    // This news has no problem to explain, so the second part is empty, and whoever displays the
    // message must cope with that.
    case StoreNews::Kind::StoredAgain: return {texts.savedAgain, {}};
    // Only the part after the last slash is shown: "data/old/calendar.bad" becomes "calendar.bad",
    // and a name without a slash stays whole. Only the forward slash separates, as in Qt's own
    // paths. QString::arg is applied once and does not search the inserted name, so a file name
    // that itself contains %1 appears unchanged.
    case StoreNews::Kind::KeptDamaged: return {texts.kept, texts.keptAs.arg(news.keptAs.section(u'/', -1))};
    // The reason comes first and the consequence second, joined by one space: with a full disk the
    // English detail reads "The disk is full. What is not saved is lost on quitting."
    case StoreNews::Kind::LostOnQuit:
        return {texts.notSaved, reasonOf(news.problem, texts) + u' ' + texts.lostOnQuit};
    }
    // Reached only if kind holds a value outside the enumeration; the caller then gets a message
    // without any of these texts.
    return {};
}

} // namespace MyWidget::StoreNotice
