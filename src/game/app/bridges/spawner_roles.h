#pragma once

namespace zarv {

/// A spawner whose saved state is filed under the number that its level gives it.
class INumberedSpawner {
public:
    virtual void SetUniqueID(int id) = 0;

protected:
    virtual ~INumberedSpawner() = default;
};

/// A spawner as a zone sees it.
class IEnemyCounter {
public:
    virtual int ActiveEnemyCount() const = 0;

protected:
    virtual ~IEnemyCounter() = default;
};

}  // namespace zarv
