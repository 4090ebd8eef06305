// The interface's texts. Each row lists English first, then its other languages. Texts are
// short: button labels stay on one line at their size, dialog texts on one or two (the curriculum
// tests check this with the real fonts). A no-break space (U+00A0) keeps French "?" and "!" off
// the start of a line and a one-letter Polish or Russian word off the end of one.

#include "curriculum/strings/string_table.h"

namespace lt {
namespace {

// One entry a line, so rows read (and change) as lists.
// clang-format off

// The "exit" dialog's text.
constexpr LocText are_you_sure_quit[] = {
    {"en", "Are you sure you want to quit?"},
    {"ru", "Вы уверены, что хотите выйти?"},
    {"ar", "هل أنت متأكد أنك تريد الخروج؟"},
    {"de", "Möchtest du das Spiel wirklich beenden?"},
    {"es", "¿Seguro que quieres salir?"},
    {"fr", "Voulez-vous vraiment quitter\u00a0?"},
    {"hi", "क्या आप सच में बाहर निकलना चाहते हैं?"},
    {"id", "Apakah Anda yakin ingin keluar?"},
    {"it", "Vuoi davvero uscire?"},
    {"pl", "Czy na pewno chcesz wyjść?"},
    {"pt", "Tem certeza de que deseja sair?"},
    {"th", "แน่ใจหรือไม่ว่าต้องการออก?"},
    {"tr", "Çıkmak istediğinize emin misiniz?"},
    {"vi", "Bạn có chắc muốn thoát không?"},
    {"zh", "确定要退出吗？"},
};

constexpr LocText exit_[] = {
    {"en", "Exit"},
    {"ru", "Выход"},
    {"ar", "خروج"},
    {"de", "Beenden"},
    {"es", "Salir"},
    {"fr", "Quitter"},
    {"hi", "बाहर निकलें"},
    {"id", "Keluar"},
    {"it", "Esci"},
    {"pl", "Wyjście"},
    {"pt", "Sair"},
    {"th", "ออก"},
    {"tr", "Çıkış"},
    {"vi", "Thoát"},
    {"zh", "退出"},
};

constexpr LocText yes[] = {
    {"en", "Yes"},
    {"ru", "Да"},
    {"ar", "نعم"},
    {"de", "Ja"},
    {"es", "Sí"},
    {"fr", "Oui"},
    {"hi", "हाँ"},
    {"id", "Ya"},
    {"it", "Sì"},
    {"pl", "Tak"},
    {"pt", "Sim"},
    {"th", "ใช่"},
    {"tr", "Evet"},
    {"vi", "Có"},
    {"zh", "是"},
};

constexpr LocText no[] = {
    {"en", "No"},
    {"ru", "Нет"},
    {"ar", "لا"},
    {"de", "Nein"},
    {"es", "No"},
    {"fr", "Non"},
    {"hi", "नहीं"},
    {"id", "Tidak"},
    {"it", "No"},
    {"pl", "Nie"},
    {"pt", "Não"},
    {"th", "ไม่"},
    {"tr", "Hayır"},
    {"vi", "Không"},
    {"zh", "否"},
};

// The other-games button's label.
constexpr LocText other_games[] = {
    {"en", "Other games"},
    {"ru", "Другие игры"},
    {"ar", "ألعاب أخرى"},
    {"de", "Mehr Spiele"},
    {"es", "Otros juegos"},
    {"fr", "Autres jeux"},
    {"hi", "अन्य गेम"},
    {"id", "Game lainnya"},
    {"it", "Altri giochi"},
    {"pl", "Inne gry"},
    {"pt", "Outros jogos"},
    {"th", "เกมอื่น ๆ"},
    {"tr", "Diğer oyunlar"},
    {"vi", "Trò chơi khác"},
    {"zh", "其他游戏"},
};

constexpr LocText sound[] = {
    {"en", "Sound"},
    {"ru", "Звук"},
    {"ar", "الصوت"},
    {"de", "Ton"},
    {"es", "Sonido"},
    {"fr", "Son"},
    {"hi", "ध्वनि"},
    {"id", "Suara"},
    {"it", "Suono"},
    {"pl", "Dźwięk"},
    {"pt", "Som"},
    {"th", "เสียง"},
    {"tr", "Ses"},
    {"vi", "Âm thanh"},
    {"zh", "声音"},
};

constexpr LocText music[] = {
    {"en", "Music"},
    {"ru", "Музыка"},
    {"ar", "الموسيقى"},
    {"de", "Musik"},
    {"es", "Música"},
    {"fr", "Musique"},
    {"hi", "संगीत"},
    {"id", "Musik"},
    {"it", "Musica"},
    {"pl", "Muzyka"},
    {"pt", "Música"},
    {"th", "เพลง"},
    {"tr", "Müzik"},
    {"vi", "Âm nhạc"},
    {"zh", "音乐"},
};

// The first line of the "rate_us" dialog's text.
constexpr LocText like_game[] = {
    {"en", "Like our game?"},
    {"ru", "Нравится наша игра?"},
    {"ar", "هل أعجبتك لعبتنا؟"},
    {"de", "Gefällt dir unser Spiel?"},
    {"es", "¿Te gusta nuestro juego?"},
    {"fr", "Vous aimez notre jeu\u00a0?"},
    {"hi", "क्या आपको हमारा गेम पसंद आया?"},
    {"id", "Suka game kami?"},
    {"it", "Ti piace il nostro gioco?"},
    {"pl", "Podoba ci się nasza gra?"},
    {"pt", "Gostou do nosso jogo?"},
    {"th", "ชอบเกมของเราไหม?"},
    {"tr", "Oyunumuzu beğendiniz mi?"},
    {"vi", "Bạn thích trò chơi của chúng tôi chứ?"},
    {"zh", "喜欢我们的游戏吗？"},
};

// The "exit" dialog's button.
constexpr LocText ok[] = {
    {"en", "OK"},
    {"ru", "ОК"},
    {"ar", "موافق"},
    {"de", "OK"},
    {"es", "Aceptar"},
    {"fr", "OK"},
    {"hi", "ठीक है"},
    {"id", "OK"},
    {"it", "OK"},
    {"pl", "OK"},
    {"pt", "OK"},
    {"th", "ตกลง"},
    {"tr", "Tamam"},
    {"vi", "Đồng ý"},
    {"zh", "确定"},
};

// The "rate_us" dialog's feedback button.
constexpr LocText leave_feedback[] = {
    {"en", "Leave feedback"},
    {"ru", "Оставить отзыв"},
    {"ar", "أرسل ملاحظاتك"},
    {"de", "Feedback geben"},
    {"es", "Enviar opinión"},
    {"fr", "Laisser un avis"},
    {"hi", "प्रतिक्रिया दें"},
    {"id", "Beri masukan"},
    {"it", "Lascia un parere"},
    {"pl", "Zostaw opinię"},
    {"pt", "Enviar opinião"},
    {"th", "แสดงความคิดเห็น"},
    {"tr", "Görüş bildir"},
    {"vi", "Gửi góp ý"},
    {"zh", "意见反馈"},
};

// The "no_inet" dialog's text.
constexpr LocText no_internet[] = {
    {"en", "Oops. No internet connection!"},
    {"ru", "Ой! Нет подключения к\u00a0интернету!"},
    {"ar", "عذرًا! لا يوجد اتصال بالإنترنت!"},
    {"de", "Hoppla! Keine Internetverbindung!"},
    {"es", "¡Vaya! No hay conexión a internet."},
    {"fr", "Oups\u00a0! Pas de connexion Internet\u00a0!"},
    {"hi", "उफ़! इंटरनेट कनेक्शन नहीं है!"},
    {"id", "Ups! Tidak ada koneksi internet!"},
    {"it", "Ops! Nessuna connessione a Internet!"},
    {"pl", "Ups! Brak połączenia z\u00a0internetem!"},
    {"pt", "Ops! Sem conexão com a internet!"},
    {"th", "อุ๊ย! ไม่มีการเชื่อมต่ออินเทอร์เน็ต"},
    {"tr", "Hay aksi! İnternet bağlantısı yok!"},
    {"vi", "Ôi! Không có kết nối Internet!"},
    {"zh", "哎呀，没有网络连接！"},
};

// The "start_lang" dialog's text.
constexpr LocText no_internet_2[] = {
    {"en", "No internet"},
    {"ru", "Нет интернета"},
    {"ar", "لا يوجد إنترنت"},
    {"de", "Kein Internet"},
    {"es", "Sin internet"},
    {"fr", "Pas d’Internet"},
    {"hi", "इंटरनेट नहीं है"},
    {"id", "Tidak ada internet"},
    {"it", "Nessuna connessione"},
    {"pl", "Brak internetu"},
    {"pt", "Sem internet"},
    {"th", "ไม่มีอินเทอร์เน็ต"},
    {"tr", "İnternet yok"},
    {"vi", "Không có Internet"},
    {"zh", "没有网络"},
};

constexpr LocText retry[] = {
    {"en", "Retry"},
    {"ru", "Повторить"},
    {"ar", "إعادة المحاولة"},
    {"de", "Erneut versuchen"},
    {"es", "Reintentar"},
    {"fr", "Réessayer"},
    {"hi", "फिर से कोशिश करें"},
    {"id", "Coba lagi"},
    {"it", "Riprova"},
    {"pl", "Ponów"},
    {"pt", "Tentar de novo"},
    {"th", "ลองอีกครั้ง"},
    {"tr", "Tekrar dene"},
    {"vi", "Thử lại"},
    {"zh", "重试"},
};

constexpr LocText download_other_language[] = {
    {"en", "Download other language"},
    {"ru", "Скачать другой язык"},
    {"ar", "تنزيل لغة أخرى"},
    {"de", "Andere Sprache laden"},
    {"es", "Descargar otro idioma"},
    {"fr", "Télécharger une autre langue"},
    {"hi", "दूसरी भाषा डाउनलोड करें"},
    {"id", "Unduh bahasa lain"},
    {"it", "Scarica un’altra lingua"},
    {"pl", "Pobierz inny język"},
    {"pt", "Baixar outro idioma"},
    {"th", "ดาวน์โหลดภาษาอื่น"},
    {"tr", "Başka bir dil indir"},
    {"vi", "Tải ngôn ngữ khác"},
    {"zh", "下载其他语言"},
};

// The "rate_us" dialog's rate button.
constexpr LocText rate_us[] = {
    {"en", "Rate the game"},
    {"ru", "Оценить игру"},
    {"ar", "قيّم اللعبة"},
    {"de", "Spiel bewerten"},
    {"es", "Valorar el juego"},
    {"fr", "Noter le jeu"},
    {"hi", "गेम को रेट करें"},
    {"id", "Nilai game ini"},
    {"it", "Valuta il gioco"},
    {"pl", "Oceń grę"},
    {"pt", "Avaliar o jogo"},
    {"th", "ให้คะแนนเกม"},
    {"tr", "Oyunu puanla"},
    {"vi", "Đánh giá game"},
    {"zh", "给游戏评分"},
};

// The second line of the "rate_us" dialog's text.
constexpr LocText rate_it[] = {
    {"en", "Rate it!"},
    {"ru", "Оцените её!"},
    {"ar", "قيّمها!"},
    {"de", "Bewerte es!"},
    {"es", "¡Valóralo!"},
    {"fr", "Notez-le\u00a0!"},
    {"hi", "इसे रेट करें!"},
    {"id", "Beri nilai!"},
    {"it", "Valutalo!"},
    {"pl", "Oceń ją!"},
    {"pt", "Avalie-o!"},
    {"th", "ให้คะแนนเลย!"},
    {"tr", "Puan verin!"},
    {"vi", "Hãy đánh giá nhé!"},
    {"zh", "给个评分吧！"},
};

// The terms-of-use link's label; Dutch and an English entry of its own too.
constexpr LocText terms[] = {
    {"en", "Terms of use"},
    {"ru", "Условия использования"},
    {"ar", "شروط الاستخدام"},
    {"de", "Nutzungsbedingungen"},
    {"es", "Términos de uso"},
    {"fr", "Conditions d’utilisation"},
    {"hi", "उपयोग की शर्तें"},
    {"id", "Ketentuan penggunaan"},
    {"it", "Termini di utilizzo"},
    {"nl", "Gebruiksvoorwaarden"},
    {"pl", "Warunki korzystania"},
    {"pt", "Termos de uso"},
    {"th", "ข้อกำหนดการใช้งาน"},
    {"tr", "Kullanım koşulları"},
    {"vi", "Điều khoản sử dụng"},
    {"zh", "使用条款"},
};

// The privacy-policy link's label; Dutch and an English entry of its own too.
constexpr LocText privacy[] = {
    {"en", "Privacy policy"},
    {"ru", "Политика конфиденциальности"},
    {"ar", "سياسة الخصوصية"},
    {"de", "Datenschutzerklärung"},
    {"es", "Política de privacidad"},
    {"fr", "Politique de confidentialité"},
    {"hi", "गोपनीयता नीति"},
    {"id", "Kebijakan privasi"},
    {"it", "Informativa sulla privacy"},
    {"nl", "Privacybeleid"},
    {"pl", "Polityka prywatności"},
    {"pt", "Política de privacidade"},
    {"th", "นโยบายความเป็นส่วนตัว"},
    {"tr", "Gizlilik politikası"},
    {"vi", "Chính sách quyền riêng tư"},
    {"zh", "隐私政策"},
};

// Each language's name in itself: the settings dialog's language button. Other codes read
// "English".
constexpr LocText lang_name[] = {
    {"en", "English"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fa", "فارْسِى"},
    {"fr", "Français"},
    {"he", "עִבְרִית"},
    {"hi", "हिन्दी"},
    {"id", "Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"ro", "Română"},
    {"th", "ภาษาไทย"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"vi", "Tiếng Việt"},
    {"zh", "汉语"},
};

// clang-format on

constexpr LocRow rows[] = {
    {"are_you_sure_quit", are_you_sure_quit},
    {"exit", exit_},
    {"yes", yes},
    {"no", no},
    {"other_games", other_games},
    {"sound", sound},
    {"music", music},
    {"like_game", like_game},
    {"ok", ok},
    {"leave_feedback", leave_feedback},
    {"no_internet", no_internet},
    {"no_internet_2", no_internet_2},
    {"retry", retry},
    {"download_other_language", download_other_language},
    {"rate_us", rate_us},
    {"rate_it", rate_it},
    {"terms", terms},
    {"privacy", privacy},
    {"lang_name", lang_name},
};

}  // namespace

std::span<const LocRow> loc_table() {
    return rows;
}

}  // namespace lt
