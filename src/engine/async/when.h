#pragma once

#include <vector>

#include "engine/async/task.h"

namespace zarv {

/// Makes a task of anything awaitable, such as a delay or a tween, dropping its result.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    (void)co_await awaitable;
}

/// Ends when all have succeeded, or with the first error or cancellation. Results stay readable in the tasks.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends as the first of them does, with its index. Of the others, those with an owner run on and the rest stop.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<Task<>> plain;
    for (const Task<T>& task : tasks) plain.push_back(AsTask(task));
    return WhenAll(std::move(plain));
}

template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<> WhenAll(Awaitables... awaitables) {
    return WhenAll(std::vector<Task<>>{AsTask(std::move(awaitables))...});
}

template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<int> WhenAny(Awaitables... awaitables) {
    return WhenAny(std::vector<Task<>>{AsTask(std::move(awaitables))...});
}

}  // namespace zarv
