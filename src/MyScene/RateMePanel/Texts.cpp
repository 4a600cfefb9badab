/*
 * Finds the words of the rating card for a language and region. The table is searched from the top
 * and the first fitting row wins, so the order of its rows is part of the logic. A language that
 * has no row ends at the English texts written out in `getText`.
 */
#include "MyScene/RateMePanel/Texts.h"

#include <vector>

namespace MyScene::RateMePanel {
namespace {

struct Row {
    QString language;
    /// Empty for any; such a row stands after the others of its language.
    QString region;
    // Filled by position: title, rate now, later, no thanks, message. All are strings, so two in
    // the wrong order would still compile and put the wrong words on a button. On the card itself,
    // the refusal stands above the reminder.
    CardTexts texts;
};

// The table is built at the first call and kept until the program ends, so the returned reference
// stays valid.
const std::vector<Row>& rows() {
    // Each language here has a row for any region, and "_PT" and "_ZH" have regional rows above
    // it. A new regional row must go above its language's general one, or it would never be
    // reached. Line breaks in a message add to its height, so more of them make `C_RateMe` shrink
    // the type sooner. A language with long button words may also need the wider buttons that
    // `buttonOf` gives to "_RU" and "_ID". "_UK" is Ukrainian, a language and not a region.
    static const std::vector<Row> table{
        {"_EN",
         "",
         {"Would you mind rating this app?", "Rate It Now", "Remind Me Later", "No, Thanks",
          "\n\n If you enjoy using this app, please take a moment to rate it. Thanks for your support! "
          "\n\n\n"}},
        {"_DE",
         "",
         {"Bewerte Bellwick Kalender", "Bewerten", "Später", "Nein danke",
          "\n\n Wenn Ihnen diese App gefällt, bewerten Sie sie bitte. Vielen Dank dafür! \n\n "}},
        {"_ES",
         "",
         {"Reseña Bellwick Calendario", "Valorar Ahora", "Más tarde", "No gracias",
          "\n\n Si te gusta esta aplicación, por favor, tómate un momento para valorarla. Gracias! "
          "\n\n "}},
        {"_FR",
         "",
         {"Noter Bellwick Calendrier", "Noter", "Plus tard", "Non merci",
          "\n\n Si vous aimez cette application, s'il vous plaît prendre un moment pour le noter. "
          "Merci pour votre soutien!\n\n "}},
        {"_HU",
         "",
         {"Értékeli Bellwick Naptár", "Értékelje most", "Később", "Nem, köszönöm",
          "\n\n Ha az alkalmazás elnyerte tetszését, akkor kérjük értékelje azt. Köszönjük a "
          "támogatást!\n\n "}},
        {"_ID",
         "",
         {"Beri Nilai Bellwick Kalender", "Berikan nilaimu sekarang", "Nanti", "Tidak, terima kasih",
          "\n\n Kalian menyukainya? Kami juga! Tolong luangkan sedikit waktumu memberi nilai untuk "
          "aplikasi ini. Terima kasih atas bantuannya!\n\n "}},
        {"_IT",
         "",
         {"Valuta Bellwick Calendario", "Valuta Ora", "Più tardi", "No grazie",
          "\n\n Se ti piace usare questa applicazione, per favore dedica un momento per valutarla. "
          "Grazie per il tuo supporto!\n\n "}},
        {"_JA",
         "",
         {"ストアで評価する", "いますぐ評価する", "あとで", "いいえ",
          " いつもご利用いただき、ありがとうございます！\n\n お手数ですが、もしよろしければ、"
          "ストアでBellwickカレンダーへのフィードバックをいただけると、たいへん励みになります。\n\n"}},
        {"_KO",
         "",
         {"이것을 평가 한다", "지금 평가하기", "나중에", "아니오",
          "\n\n 어플이 마음에 드셨나요? 잠시 시간을 내어 평가해주세요.\n\n  감사합니다!\n\n "}},
        {"_PL",
         "",
         {"Oceń Bellwick Kalendarz", "Oceń teraz", "Póżniej", "Nie, dziękuję",
          "\nJeśli podoba ci się ta aplikacja to poświęć moment aby ją ocenić. Dziękujemy za twoje "
          "wsparcie!\n\n "}},
        {"_PT",
         "BR",
         {"Avalie Bellwick Calendário", "Avalie Agora", "Mais tarde", "Não, obrigado",
          "\n\n Se você está gostando deste aplicativo, por favor reserve um momento para avaliá-lo. "
          "Obrigado pela ajuda!\n\n "}},
        {"_PT",
         "",
         {"Avalie Bellwick Calendário", "Avalie agora", "Mais tarde", "Não obrigado",
          "\n\n Se gosta de utilizar esta aplicação, por favor dispense alguns momentos para a "
          "avaliar. Obrigado pelo seu apoio.\n\n "}},
        {"_RU",
         "",
         {"Оцените Bellwick календарь", "Оценить сейчас", "Напомнить позже", "Спасибо, нет",
          "\nЕсли вам нравится это приложение, оцените его, пожалуйста. Спасибо за поддержку! \n\n"}},
        {"_TH",
         "",
         {"ให้คะแนน Bellwick ปฏิทิน", "ให้คะแนน", "ไว้ทีหลัง", "ไม่ละ ขอบคุณ",
          "\n\n ถ้าคุณคิดว่าแอพนี้มันเจ๋ง ช่วยสละเวลาเพื่อให้คะแนนมันหน่อยนะ ขอบคุณมากที่ช่วยเรา \n\n\n"}},
        {"_UK",
         "",
         {"Оцінити Bellwick Календар", "Оцінити зараз", "Не зараз", "Ні, дякую",
          "\n Якщо Вам подобається цей додаток, будь ласка, оцініть його. Дякуємо за підтримку!\n "}},
        {"_VI",
         "",
         {"Đánh giá Bellwick lịch", "Đánh Giá Ngay", "Để Sau", "Không, Cảm Ơn",
          "\n Hi, nếu bạn thấy sử dụng ứng dụng này hay,vui lòng dành chút thời gian bình chọn cho "
          "chúng tôi bạn nhé.Chúng tôi rất cảm ơn sự nhiệt tình ủng hộ của bạn.\n\n"}},
        {"_ZH",
         "CN",
         {"为Bellwick日历评分", "现在去评分", "稍后再说", "不了，谢谢",
          "\n\n 如果您喜欢这款应用，请您花费一点点时间给我们些评价，谢谢您的支持！\n\n\n "}},
        {"_ZH",
         "HK",
         {"給Bellwick日曆評分", "現在評分", "稍後通知我", "不，謝謝",
          "\n\n 如果您對這個APP感到滿意，請給予評分。感謝您的支持。\n\n\n "}},
        {"_ZH",
         "TW",
         {"給Bellwick日曆評分", "現在評分", "稍後通知我", "不，謝謝",
          "\n 如果您對這個APP感到滿意，請給予評分。\n\n 感謝您的支持。\n\n\n"}},
        {"_ZH",
         "",
         {"为Bellwick日历评分", "现在去评分", "稍后再说", "不了，谢谢",
          "\n\n 如果您喜欢这款应用，请您花费一点点时间给我们些评价，谢谢您的支持！ \n\n\n"}},
    };
    return table;
}

} // namespace

// Returns a copy, which the card keeps as its own. For "_PT" and "BR" the first Portuguese row
// fits; for "_PT" and "PT" that row fails on its region and the general one below it is taken.
// "_ZH" with "TW" passes over the rows for "CN" and "HK" and stops at its own.
CardTexts getText(const QString& language, const QString& region) {
    for (const Row& row : rows()) {
        // Both codes are compared exactly, with the underscore and the capitals: "en" would not
        // find "_EN".
        if (row.language == language && (row.region.isEmpty() || row.region == region))
            return row.texts;
    }
    // Reached only for a language that is not in the table, as each one there has a general row.
    // The words are those of "_EN", but the message has no line breaks around it.
    return {"Would you mind rating this app?", "Rate It Now", "Remind Me Later", "No, Thanks",
            "If you enjoy using this app, please take a moment to rate it. Thanks for your support!"};
}

} // namespace MyScene::RateMePanel
