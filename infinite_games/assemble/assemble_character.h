#pragma once
// The character of the assemble game: it waits on its cloud with a few idle scenes, and once a word
// is complete it hops from its cloud over the placed letters onto the next cloud, lands and waves.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class assemble_character : public Entity {
    LT_ENTITY(assemble_character, Entity)

    enum class State { idle, jump_from_cloud, jump_over_letters, jump_onto_cloud };

    State state = State::idle;
    int hop_counter = 0;            // letters reached on this hop over the word
    std::vector<EntityId> letters;  // the word's letters in slot order
    double hop_speed = 10;
    double start_y = 365;               // where it stands on a cloud
    std::vector<std::string> idle_bag;  // extra idle scenes not played yet

    void on_create() override;
    // 0: hops over the word; 1: the next hop.
    void on_user_event(int n) override;
    void on_path_end() override;
    void on_animation_end() override;

private:
    PathRef path_;
    void play(const std::string& animation, bool loop);
    std::string animation() const;
    void hop_over_word();
    void next_hop();
    void hop_to(double tx, double ty, double top_y, double speed);
};

}  // namespace lt
