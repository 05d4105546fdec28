#pragma once

#include "game/app/zones/zone_manager.h"
#include "game/persistence/repositories/r_data_experience.h"

namespace zarv {

/// Shows something while the zone has no bit outside its mask.
class BaseZoneChangeListener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("visibleZoneTypes", visibleZoneTypes); }
    void OnCreate() override { ZoneBus::OnZoneChange.Add(this, &BaseZoneChangeListener::OnZoneChange); }

private:
    virtual void OnShow(ZoneTypes zone) = 0;
    virtual void OnHide(ZoneTypes zone) = 0;
    void OnZoneChange(ZoneTypes zone);

    ZoneTypes visibleZoneTypes = ZoneTypes::Default;
};

/// Plays the zone's music inside its zones and the area's music outside them.
class SoundZoneChangeListener : public BaseZoneChangeListener {
    void OnShow(ZoneTypes zone) override;
    void OnHide(ZoneTypes zone) override;
};

/// Switches other objects on inside its zones and off outside them.
class ObjectZoneChangeListener : public BaseZoneChangeListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(ZoneTypes) override { SetTargetsActive(true); }
    void OnHide(ZoneTypes) override { SetTargetsActive(false); }
    void SetTargetsActive(bool active) const;

    std::vector<Ref<Object>> targets;
};

/// Shows and hides the view on its own object.
class UIViewZoneChangeListener : public BaseZoneChangeListener {
protected:
    void OnShow(ZoneTypes zone) override;
    void OnHide(ZoneTypes zone) override;
};

/// The same for the linear quests' view, which shows only while those quests are the player's business.
class LQuestZoneChangeListener : public UIViewZoneChangeListener {
public:
    void Construct(RDataExperience& dataExperience) { experience = dataExperience; }

private:
    void OnShow(ZoneTypes zone) override;

    Ref<RDataExperience> experience;
};

}  // namespace zarv
