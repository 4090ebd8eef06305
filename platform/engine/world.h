#pragma once
// The world runs the entities of the current room, frame by frame, in one documented order:
//   begin step, alarms, key and mouse-wheel events, step, path movement (path end), end step,
//   animation (animation end), async messages, then the draw events
//   (draw begin, draw, draw end by depth; post-draw; draw GUI), and last the room change asked
//   for during the frame.
// Within an event entities run in creation order; depth orders drawing and touches only. An event
// pass runs over the entities that existed when it began: an entity created during the pass waits
// for the next one, and a destroyed entity gets no further event. Destroyed entities are freed at
// the end of the frame, so code that destroys itself may go on running to its end.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/entity.h"
#include "platform/engine/registry.h"

namespace lt {

class Gfx;
class Log;
class SpriteStore;

// The entity and event running now, for log lines.
struct EventContext {
    const Entity* entity = nullptr;
    Event event;
};

class World {
public:
    World(TypeRegistry& types, RoomRegistry& rooms, Log& log);
    Log& log() const { return log_; }
    ~World();

    void set_graphics(Gfx* gfx);
    Gfx* graphics() const { return gfx_; }
    SpriteStore& sprites() const;

    TypeRegistry& types() { return types_; }
    RoomRegistry& rooms() { return rooms_; }

    // ---- entities ----
    // Creates an entity at once; its create event runs before this returns. The pointer is good
    // until the end of the frame; keep the id to refer to it later.
    template <class T>
    T* create(double x, double y, double depth = 0) {
        return static_cast<T*>(adopt(std::make_unique<T>(), x, y, depth));
    }
    Entity* create(const TypeInfo& type, double x, double y, double depth = 0);
    // By registered name; null (and a log line) for an unknown name.
    Entity* create(std::string_view type_name, double x, double y, double depth = 0);
    void destroy(Entity* e);
    void destroy(EntityId id) { destroy(get(id)); }

    // Null when the entity is gone or waits in a kept-alive room that is not current.
    Entity* get(EntityId id) const;
    template <class T>
    T* get(EntityId id) const {
        Entity* e = get(id);
        return (e && e->is<T>()) ? static_cast<T*>(e) : nullptr;
    }

    // Live entities of a type (derived types included), in creation order.
    std::vector<Entity*> all(const TypeInfo& type) const;
    std::vector<Entity*> all(std::string_view type_name) const;
    std::vector<Entity*> all() const { return all(Entity::static_type()); }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (Entity* e : all(T::static_type())) out.push_back(static_cast<T*>(e));
        return out;
    }
    template <class T>
    T* first() const {
        auto v = all(T::static_type());
        return v.empty() ? nullptr : static_cast<T*>(v.front());
    }
    int count(const TypeInfo& type) const { return static_cast<int>(all(type).size()); }
    int count(std::string_view type_name) const { return static_cast<int>(all(type_name).size()); }
    template <class T>
    int count() const {
        return count(T::static_type());
    }
    template <class T>
    bool exists() const {
        return first<T>() != nullptr;
    }

    // Runs an event of an entity now (nothing when it is gone).
    void perform(Entity* e, const Event& ev);
    void perform(EntityId id, const Event& ev) { perform(get(id), ev); }
    void perform_user(EntityId id, int n) { perform(get(id), Event::user(n)); }
    // Runs a user event on every entity of a type.
    void perform_user(const TypeInfo& type, int n);

    // ---- async system messages ----
    // Delivered to every live entity once, in the async phase of the next frame.
    void post(Message message);

    // ---- rooms ----
    const std::string& room() const { return room_; }
    // The frame at whose end the current room was entered (its set-up and room start ran then).
    std::uint64_t room_entered_at() const { return entered_at_; }
    const RoomDef* room_def() const;
    double room_width() const;
    double room_height() const;
    // The change happens at the end of the frame.
    void goto_room(std::string_view name);
    bool room_change_pending() const { return !pending_room_.empty(); }
    const std::string& pending_room() const { return pending_room_; }
    // A kept-alive room keeps its entities while another room is visited.
    void set_room_persistent(bool keep);
    bool room_persistent() const;
    // Enters the first room at once (start of the run).
    void start(std::string_view room_name);

    // ---- the frame ----
    std::uint64_t frame() const { return frame_; }
    void begin_frame() { ++frame_; }
    void run_event(EventKind kind);  // one pass of a per-frame event over every entity
    void run_alarms();
    void run_keys(const std::vector<int>& keys);
    void run_mouse(int wheel, bool right_pressed);
    void run_paths();
    void run_animations();
    void run_messages();
    void run_draw(EventKind kind);  // by depth, visible entities only
    void apply_room_change();
    void collect_garbage();

    const EventContext* current_event() const {
        return context_.empty() ? nullptr : &context_.back();
    }

    // One line for each room start and each type created for the first time in a room.
    void set_trace(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }

    std::size_t entity_count() const { return live_count_; }

private:
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 1;
    };

    Entity* adopt(std::unique_ptr<Entity> e, double x, double y, double depth);
    void dispatch(Entity& e, const Event& ev, const Message* message = nullptr);
    std::vector<Entity*> snapshot() const;
    void enter_room(const std::string& name);
    void trace_create(const Entity& e);

    TypeRegistry& types_;
    RoomRegistry& rooms_;
    Log& log_;
    Gfx* gfx_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<Entity*> active_;  // creation order; dead ones are dropped at collect_garbage
    std::map<std::string, std::vector<Entity*>, std::less<>> parked_;
    std::map<std::string, bool, std::less<>> persistent_rooms_;
    std::vector<std::uint32_t> dead_slots_;
    std::deque<Message> messages_;
    std::vector<EventContext> context_;
    std::string room_;
    std::string pending_room_;
    std::uint64_t frame_ = 0;
    std::uint64_t entered_at_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t live_count_ = 0;
    std::function<void(const std::string&)> trace_;
    std::map<std::string, bool, std::less<>> traced_types_;
};

}  // namespace lt
