// Voice lines under "voice/<lang>/": every letter ("gc_en_<letter>") and picture word
// ("g_word_<word>") in English in every folder, and every instruction and praise line in the
// folder's own language.

#include <memory>
#include <mutex>

#include "curriculum/word_table.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/voice.h"
#include "tools/asset_gen/voice_languages.h"
#include "tools/asset_gen/voice_script.h"

namespace lt::assets {

namespace {

constexpr float voice_quality = 0.25f;

// espeak-ng carries state from one utterance to the next, so every line is spoken in one fixed
// order, once, before any is encoded; the encoding then runs in parallel.
class SpeechBank {
public:
    std::size_t add(const std::string& voice, const std::string& text) {
        requests_.emplace_back(voice, text);
        return requests_.size() - 1;
    }
    void speak_all() {
        std::call_once(once_, [this] {
            for (const auto& [voice, text] : requests_) audio_.push_back(speak(voice, text));
        });
    }
    const Audio& get(std::size_t i) {
        speak_all();
        return audio_.at(i);
    }

private:
    std::vector<std::pair<std::string, std::string>> requests_;
    std::vector<Audio> audio_;
    std::once_flag once_;
};

ManifestEntry voice_entry(const std::string& lang, const std::string& line) {
    ManifestEntry e;
    e.path = "voice/" + lang + "/" + line + ".ogg";
    e.kind = AssetKind::Voice;
    e.lang = lang;
    e.line = line;
    return e;
}

// An English line, spoken once and written into every language folder.
void add_english_line(AssetPlan& plan, const std::shared_ptr<SpeechBank>& bank,
                      const std::string& line, const std::string& text) {
    std::vector<ManifestEntry> outputs;
    for (const auto& lang : voice_languages()) outputs.push_back(voice_entry(lang.code, line));
    const std::size_t index = bank->add("en-us", text);
    plan.add({"voice " + line, outputs,
              [outputs, line, bank, index](const Output& out) {
                  const auto bytes =
                      encode_ogg(bank->get(index), voice_quality, serial_for(line), line);
                  for (const auto& e : outputs) write_file(out.file(e.path), bytes);
              },
              4});
}

}  // namespace

void add_voice_lines(AssetPlan& plan) {
    auto bank = std::make_shared<SpeechBank>();
    plan.add({"speak every voice line", {}, [bank](const Output&) { bank->speak_all(); }, 1000});
    for (auto letter : letters_order) {
        std::string name(letter);
        std::string spoken(letter);
        spoken[0] = static_cast<char>(spoken[0] - 'a' + 'A');  // the letter's name
        add_english_line(plan, bank, "gc_en_" + name, spoken);
    }
    for (auto word : distinct_words())
        add_english_line(plan, bank, "g_word_" + std::string(word), std::string(word));

    const auto& languages = voice_languages();
    for (const auto& line : voice_script())
        for (std::size_t l = 0; l < languages.size(); ++l) {
            const VoiceLanguage lang = languages[l];
            const std::string text = line.text[l];
            const ManifestEntry e = voice_entry(lang.code, line.name);
            const std::size_t index = bank->add(lang.voice, text);
            plan.add({e.path,
                      {e},
                      [e, bank, index](const Output& out) {
                          write_file(out.file(e.path), encode_ogg(bank->get(index), voice_quality,
                                                                  serial_for(e.path), e.line));
                      },
                      4});
        }
}

}  // namespace lt::assets
