#include "game/app/services/ticker.h"

#include <map>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/static.h"

namespace zarv {

namespace {

struct Tick {
    Handle owner;
    Action onTick;
    Action onComplete;
    float interval = 0;
    std::optional<float> totalTime;
    bool isPaused = false;
    Task<> loop;
};

using TickTable = std::map<Guid, Tick>;

/// The records of stopped timers, for the next ones to use.
class TickPool {
public:
    TickTable::node_type GetTick(Guid id, Tick tick) {
        if (pool.empty()) return TickTable{{id, std::move(tick)}}.extract(id);
        TickTable::node_type record = std::move(pool.back());
        pool.pop_back();
        record.key() = id;
        record.mapped() = std::move(tick);
        return record;
    }

    /// Returns what the record held.
    Tick ReturnTick(TickTable::node_type record) {
        return std::exchange(pool.emplace_back(std::move(record)).mapped(), {});
    }

private:
    std::vector<TickTable::node_type> pool;
};

/// The table of running timers. A handler may stop any timer, so a loop looks its record up anew after every call.
class TickerInternal : public Tracked {
public:
    Guid ScheduleTick(Tick tick, bool tickOnStart) {
        const Guid id = Guid::NewGuid();
        ticks.insert(pool.GetTick(id, std::move(tick)));
        Task<> loop = Loop(id, tickOnStart);
        if (Tick* running = GetTick(id)) running->loop = std::move(loop);
        return id;
    }

    void StopTick(Guid id, bool triggerOnComplete) {
        TickTable::node_type record = ticks.extract(id);
        if (!record) return;
        const Tick stopped = pool.ReturnTick(std::move(record));
        stopped.loop.Abandon();
        if (triggerOnComplete && stopped.onComplete && !stopped.owner.Expired()) stopped.onComplete();
    }

    void ClearTicks(bool triggerOnComplete) {
        std::vector<Guid> ids;
        for (const auto& [id, tick] : ticks) ids.push_back(id);
        for (const Guid id : ids) StopTick(id, triggerOnComplete);
    }

    /// Null once the timer is stopped or its owner is gone.
    Tick* GetTick(Guid id) {
        const auto found = ticks.find(id);
        return found == ticks.end() || found->second.owner.Expired() ? nullptr : &found->second;
    }

private:
    /// Calls the handler out of its record, since the handler may stop its own timer and a new one may take the
    /// record, and puts it back after the call while the timer runs. One that fails ends its timer. Moving it spares a
    /// copy, and the heap for its captures, at every tick.
    void Fire(Guid id) {
        Tick* tick = GetTick(id);
        if (!tick) return;
        Action onTick;
        onTick.swap(tick->onTick);
        try {
            onTick();
        } catch (...) {
            Log::CurrentException("a timer");
            StopTick(id, false);
            return;
        }
        if (const auto running = ticks.find(id); running != ticks.end()) running->second.onTick.swap(onTick);
    }

    bool HasRunItsCourse(Guid id, float elapsedTime) {
        const Tick* tick = GetTick(id);
        return tick && tick->totalTime && elapsedTime >= *tick->totalTime;
    }

    Task<> Loop(Guid id, bool tickOnStart) {
        if (tickOnStart) Fire(id);
        float elapsedTime = 0;
        while (const Tick* tick = GetTick(id)) {
            if (tick->isPaused) {
                co_await NextFrame();
                continue;
            }
            elapsedTime += tick->interval;
            co_await Delay(tick->interval, Clock::Scaled);
            Fire(id);
            if (HasRunItsCourse(id, elapsedTime)) break;
        }
        if (const auto ended = ticks.find(id); ended != ticks.end()) ended->second.loop = {};
        StopTick(id, true);
    }

    TickTable ticks;
    TickPool pool;
};

Static<TickerInternal> timers;

}  // namespace

Guid Ticker::Schedule(float interval, Action onTick, TickOptions options) {
    return timers->ScheduleTick({.owner = options.owner ? options.owner->GetHandle() : Handle{},
                                 .onTick = std::move(onTick),
                                 .onComplete = std::move(options.onComplete),
                                 .interval = interval,
                                 .totalTime = options.totalTime},
                                options.tickOnStart);
}

void Ticker::Stop(Guid id) {
    timers->StopTick(id, false);
}

void Ticker::Pause(Guid id) {
    if (Tick* tick = timers->GetTick(id)) tick->isPaused = true;
}

void Ticker::Resume(Guid id) {
    if (Tick* tick = timers->GetTick(id)) tick->isPaused = false;
}

void Ticker::Clear(bool triggerOnComplete) {
    timers->ClearTicks(triggerOnComplete);
}

}  // namespace zarv
