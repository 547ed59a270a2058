#pragma once

namespace dusk {

class SkillDataParser;
class Widget;

// Fills the right panel with a skill: what it does, what its next level costs, and the buttons that apply to
// it. For skill 0 only the captions show.
void updateRightSkillDesc(Widget& panel, const SkillDataParser& skills, int skillId);

}  // namespace dusk
