#include "platform/engine/world.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"
#include "platform/gfx/gfx.h"

namespace lt {

World::World(TypeRegistry& types, RoomRegistry& rooms, Log& log)
    : types_(types), rooms_(rooms), log_(log) {}

World::~World() {
    // Entities go without their destroy events when the world itself ends.
    for (auto& slot : slots_) slot.entity.reset();
}

void World::set_graphics(Gfx* gfx) { gfx_ = gfx; }

SpriteStore& World::sprites() const { return gfx_->sprites(); }

// ---- entities ----

Entity* World::create(const TypeInfo& type, double x, double y, double depth) {
    std::unique_ptr<Entity> e = types_.make(type);
    if (!e) {
        log_.debug_output(std::string("[engine] entity type not registered: ") + type.name);
        return nullptr;
    }
    return adopt(std::move(e), x, y, depth);
}

Entity* World::adopt(std::unique_ptr<Entity> e, double x, double y, double depth) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.entity = std::move(e);
    Entity* ent = slot.entity.get();
    ent->world_ = this;
    ent->id_ = {index, slot.generation};
    ent->serial_ = ++serial_;
    ent->x = ent->xstart = x;
    ent->y = ent->ystart = y;
    ent->depth = depth;
    active_.push_back(ent);
    ++live_count_;
    trace_create(*ent);
    dispatch(*ent, {EventKind::Create, 0});
    return ent;
}

Entity* World::create(std::string_view type_name, double x, double y, double depth) {
    const TypeInfo* type = types_.find(type_name);
    if (!type) {
        log_.debug_output("[engine] unknown entity type: " + std::string(type_name));
        return nullptr;
    }
    return create(*type, x, y, depth);
}

void World::destroy(Entity* e) {
    if (!e || e->dead_ || e->world_ != this) return;
    e->dead_ = true;
    --live_count_;
    dead_slots_.push_back(e->id_.index);
    dispatch(*e, {EventKind::Destroy, 0});
}

Entity* World::get(EntityId id) const {
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.entity) return nullptr;
    Entity* e = slot.entity.get();
    return (e->dead_ || e->parked_) ? nullptr : e;
}

std::vector<Entity*> World::all(const TypeInfo& type) const {
    std::vector<Entity*> out;
    for (Entity* e : active_)
        if (!e->dead_ && e->is_a(type)) out.push_back(e);
    return out;
}

std::vector<Entity*> World::all(std::string_view type_name) const {
    std::vector<Entity*> out;
    for (Entity* e : active_) {
        if (e->dead_) continue;
        for (const TypeInfo* t = &e->type(); t; t = t->parent)
            if (type_name == t->name) {
                out.push_back(e);
                break;
            }
    }
    return out;
}

void World::perform(Entity* e, const Event& ev) {
    if (e && !e->dead_ && !e->parked_) dispatch(*e, ev);
}

void World::perform_user(const TypeInfo& type, int n) {
    for (Entity* e : all(type)) perform(e, Event::user(n));
}

void World::dispatch(Entity& e, const Event& ev, const Message* message) {
    if (e.dead_ && ev.kind != EventKind::Destroy) return;
    context_.push_back({&e, ev});
    try {
        switch (ev.kind) {
            case EventKind::Create: e.on_create(); break;
            case EventKind::Destroy: e.on_destroy(); break;
            case EventKind::BeginStep: e.on_begin_step(); break;
            case EventKind::Alarm: e.on_alarm(ev.number); break;
            case EventKind::Step: e.on_step(); break;
            case EventKind::EndStep: e.on_end_step(); break;
            case EventKind::DrawBegin: e.on_draw_begin(); break;
            case EventKind::Draw: e.on_draw(); break;
            case EventKind::DrawEnd: e.on_draw_end(); break;
            case EventKind::PostDraw: e.on_post_draw(); break;
            case EventKind::DrawGui: e.on_draw_gui(); break;
            case EventKind::RoomStart: e.on_room_start(); break;
            case EventKind::RoomEnd: e.on_room_end(); break;
            case EventKind::AnimationEnd: e.on_animation_end(); break;
            case EventKind::PathEnd: e.on_path_end(); break;
            case EventKind::KeyPress: e.on_key_press(ev.number); break;
            case EventKind::Async: e.on_async(*message); break;
            case EventKind::User: e.on_user_event(ev.number); break;
            case EventKind::LeftPress: e.on_left_press(); break;
            case EventKind::LeftRelease: e.on_left_release(); break;
            case EventKind::GlobalPress: e.on_global_press(); break;
            case EventKind::GlobalRelease: e.on_global_release(); break;
            case EventKind::BackKey: e.on_back_key(); break;
            case EventKind::MouseWheel: e.on_mouse_wheel(ev.number); break;
            case EventKind::RightButton: e.on_right_button(); break;
        }
    } catch (const std::exception& ex) {
        // A fault in one handler (a malformed message, say) must not end the game.
        log_.debug_output(std::string("[ERROR] [OBJECT : ") + e.type_name() + "] [EVENT : " +
                          std::to_string(event_log_number(ev)) + "] " + ex.what());
        log_.crash_log(std::string("[ERROR] ") + e.type_name() + ": " + ex.what());
    }
    context_.pop_back();
}

std::vector<Entity*> World::snapshot() const { return active_; }

// ---- messages ----

void World::post(Message message) { messages_.push_back(std::move(message)); }

void World::run_messages() {
    std::deque<Message> batch;
    batch.swap(messages_);
    for (const Message& m : batch)
        for (Entity* e : snapshot())
            if (!e->dead_) dispatch(*e, {EventKind::Async, 0}, &m);
}

// ---- per-frame passes ----

void World::run_event(EventKind kind) {
    for (Entity* e : snapshot())
        if (!e->dead_) dispatch(*e, {kind, 0});
}

void World::run_alarms() {
    const auto now = static_cast<std::int64_t>(frame_);
    for (Entity* e : snapshot())
        for (int i = 0; i < alarm_count && !e->dead_; ++i) {
            std::int64_t& at = e->alarm_at_[static_cast<std::size_t>(i)];
            if (at >= 0 && at <= now) {
                at = -1;
                dispatch(*e, Event::alarm(i));
            }
        }
}

void World::run_keys(const std::vector<int>& keys) {
    for (int key : keys)
        for (Entity* e : snapshot())
            if (!e->dead_) dispatch(*e, {EventKind::KeyPress, key});
}

void World::run_mouse(int wheel, bool right_pressed) {
    if (wheel != 0)
        for (Entity* e : snapshot())
            if (!e->dead_) dispatch(*e, {EventKind::MouseWheel, wheel > 0 ? 1 : -1});
    if (right_pressed)
        for (Entity* e : snapshot())
            if (!e->dead_) dispatch(*e, {EventKind::RightButton, 0});
}

void World::run_paths() {
    for (Entity* e : snapshot())
        if (!e->dead_ && e->path_) e->advance_path();
}

void World::run_animations() {
    for (Entity* e : snapshot())
        if (!e->dead_ && e->sprite_.valid()) e->advance_animation();
}

void World::run_draw(EventKind kind) {
    std::vector<Entity*> order;
    for (Entity* e : active_)
        if (!e->dead_ && e->visible) order.push_back(e);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    for (Entity* e : order)
        if (!e->dead_) dispatch(*e, {kind, 0});
}

void World::collect_garbage() {
    if (dead_slots_.empty()) return;
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const Entity* e) { return e->dead_; }),
                  active_.end());
    for (auto& [room, list] : parked_)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const Entity* e) { return e->dead_; }),
                   list.end());
    for (std::uint32_t index : dead_slots_) {
        Slot& slot = slots_[index];
        slot.entity.reset();
        ++slot.generation;
        free_slots_.push_back(index);
    }
    dead_slots_.clear();
}

// ---- rooms ----

const RoomDef* World::room_def() const { return rooms_.find(room_); }
double World::room_width() const { return room_def() ? room_def()->width : 1024; }
double World::room_height() const { return room_def() ? room_def()->height : 575; }

void World::goto_room(std::string_view name) {
    if (!rooms_.find(name)) {
        log_.debug_output("[engine] unknown room: " + std::string(name));
        return;
    }
    pending_room_ = std::string(name);
}

void World::set_room_persistent(bool keep) { persistent_rooms_[room_] = keep; }

bool World::room_persistent() const {
    auto it = persistent_rooms_.find(room_);
    return it != persistent_rooms_.end() && it->second;
}

void World::start(std::string_view room_name) { enter_room(std::string(room_name)); }

void World::apply_room_change() {
    // A room's set-up may itself change rooms; follow such chains, but never forever.
    for (int hops = 0; hops < 8 && !pending_room_.empty(); ++hops) {
        std::string next = std::move(pending_room_);
        pending_room_.clear();
        enter_room(next);
    }
}

void World::enter_room(const std::string& name) {
    const RoomDef* def = rooms_.find(name);
    if (!def) {
        log_.debug_output("[engine] unknown room: " + name);
        return;
    }
    if (!room_.empty()) {
        for (Entity* e : snapshot())
            if (!e->dead_) dispatch(*e, {EventKind::RoomEnd, 0});
        const bool keep = room_persistent();
        std::vector<Entity*> kept;
        for (Entity* e : snapshot()) {
            if (e->dead_ || e->persistent) continue;
            if (keep) {
                e->parked_ = true;
                e->parked_at_ = frame_;
                kept.push_back(e);
            } else {
                destroy(e);
            }
        }
        if (keep) {
            parked_[room_] = std::move(kept);
            active_.erase(std::remove_if(active_.begin(), active_.end(),
                                         [](const Entity* e) { return e->parked_; }),
                          active_.end());
        }
    }
    room_ = name;
    entered_at_ = frame_;
    traced_types_.clear();
    if (trace_) trace_("frame " + std::to_string(frame_) + " room " + name);

    auto parked = parked_.find(name);
    if (parked != parked_.end()) {
        for (Entity* e : parked->second) {
            e->parked_ = false;
            const auto idle = static_cast<std::int64_t>(frame_ - e->parked_at_);
            for (auto& at : e->alarm_at_)
                if (at >= 0) at += idle;
            active_.push_back(e);
        }
        parked_.erase(parked);
        std::stable_sort(active_.begin(), active_.end(),
                         [](const Entity* a, const Entity* b) { return a->serial_ < b->serial_; });
    } else {
        for (const LayoutEntry& entry : def->layout) create(entry.type, entry.x, entry.y, entry.depth);
        if (def->setup) def->setup();
    }
    for (Entity* e : snapshot())
        if (!e->dead_) dispatch(*e, {EventKind::RoomStart, 0});
}

void World::trace_create(const Entity& e) {
    if (!trace_) return;
    if (traced_types_.emplace(e.type_name(), true).second)
        trace_("frame " + std::to_string(frame_) + " create " + e.type_name());
}

}  // namespace lt
