#include "services/age_gate/age_gate_texts.h"

#include <string>

#include "platform/device/device.h"
#include "shell/globals.h"

namespace lt {
namespace {

// English first. One language a block: message, Confirm, privacy link; title, OK, Cancel.
// clang-format off
constexpr AgeGateTexts table[] = {
    {"en",
     "Before your kids begin playing, we require an adult to configure the appropriate setting. "
     "Please select your birth year to confirm your status as an adult.",
     "Confirm", "Privacy policy",
     "Year", "OK", "Cancel"},
    {"de",
     "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die "
     "entsprechenden Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren "
     "Status als Erwachsener zu bestätigen.",
     "Bestätigen", "Datenschutzerklärung",
     "Jahr", "OK", "Abbrechen"},
    {"es",
     "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la "
     "configuración apropiada. Por favor, seleccione su año de nacimiento para confirmar su "
     "estatus de adulto.",
     "Confirmar", "Políticas de privacidad",
     "Año", "OK", "Cancelar"},
    {"fr",
     "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les "
     "paramètres appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre "
     "statut d'adulte.",
     "Confirmer", "Politique de confidentialité",
     "Année", "D'accord", "Annuler"},
    {"it",
     "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri "
     "l'impostazione appropriata. Seleziona il tuo anno di nascita per confermare il tuo status "
     "di adulto.",
     "Conferma", "Informativa privacy",
     "Anno", "OK", "Annulla"},
    {"pl",
     "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie "
     "ustawienia. Proszę wybrać rok urodzenia, aby potwierdzić swój status dorosłego.",
     "Potwierdź", "Polityka prywatności",
     "Rok", "OK", "Anuluj"},
    {"pt",
     "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração "
     "apropriada. Por favor, selecione seu ano de nascimento para confirmar seu status de "
     "adulto.",
     "Confirmar", "Política de privacidade",
     "Ano", "OK", "Cancelar"},
    {"ru",
     "Прежде чем дети начнут играть, взрослому нужно выбрать подходящие настройки. "
     "Пожалуйста, выберите год своего рождения, чтобы подтвердить, что вы взрослый.",
     "Подтвердить", "Конфиденциальность",
     "Год", "ОК", "Отмена"},
    {"tr",
     "Çocuklarınız oynamaya başlamadan önce uygun ayarları bir yetişkinin yapması gerekiyor. "
     "Yetişkin olduğunuzu doğrulamak için lütfen doğum yılınızı seçin.",
     "Onayla", "Gizlilik politikası",
     "Yıl", "Tamam", "İptal"},
};
// clang-format on

}  // namespace

const AgeGateTexts& age_gate_texts(std::string_view language) {
    const std::string code = Device::normalise_language(language);
    for (const AgeGateTexts& t : table)
        if (t.language == code) return t;
    return table[0];
}

const AgeGateTexts& age_gate_texts() {
    return age_gate_texts(g().current_mod);
}

}  // namespace lt
