#pragma once
// Window identifiers of the dialog's controls, derived from their names, so that a
// program outside the process (the test driver) can find a control by the name the
// form gives it. "Edit7" gets the base of "Edit" plus 7; a one-letter suffix such as
// the "M" of "LabelM" gets a slot of its own; the buttons of a radio group get ids
// from a separate range. Names of another shape get no fixed id (0).
// Plain C++ without <windows.h>: the driver shares it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui::win32 {

struct ControlKindBase {
  std::u16string_view kind;
  int32_t base;
};

inline constexpr std::array<ControlKindBase, 8> kControlKindBases{{
    {u"Panel", 1000},
    {u"Label", 2000},
    {u"Edit", 3000},
    {u"ComboBox", 4000},
    {u"CheckBox", 5000},
    {u"RadioGroup", 6000},
    {u"Memo", 7000},
    {u"Button", 8000},
}};

inline constexpr int32_t kMaxNumberSuffix = 899;
inline constexpr int32_t kLetterSlots = 900;  // base + 900 + (letter - 'A')
inline constexpr int32_t kRadioItemBase = 30000;
inline constexpr int32_t kRadioItemsPerGroup = 32;

// The fixed id of a control name, or 0.
inline int32_t ControlIdForName(std::u16string_view name) {
  for (const auto& entry : kControlKindBases) {
    if (name.size() <= entry.kind.size() || name.substr(0, entry.kind.size()) != entry.kind) {
      continue;
    }
    const std::u16string_view suffix = name.substr(entry.kind.size());
    if (suffix.size() == 1 && suffix[0] >= u'A' && suffix[0] <= u'Z') {
      return entry.base + kLetterSlots + (suffix[0] - u'A');
    }
    int32_t number = 0;
    for (const char16_t c : suffix) {
      if (c < u'0' || c > u'9' || number > kMaxNumberSuffix) return 0;
      number = number * 10 + (c - u'0');
    }
    return number <= kMaxNumberSuffix ? entry.base + number : 0;
  }
  return 0;
}

// The id of button `item` of the radio group with the given id, or 0.
inline int32_t RadioItemId(int32_t group_id, int32_t item) {
  const int32_t group_number = group_id - 6000;
  if (group_number < 0 || group_number > kMaxNumberSuffix / 10 || item < 0 ||
      item >= kRadioItemsPerGroup) {
    return 0;
  }
  return kRadioItemBase + group_number * kRadioItemsPerGroup + item;
}

// The name a fixed id stands for ("RadioGroup1[0]" for a radio button), or empty.
inline std::u16string NameForControlId(int32_t id) {
  if (id >= kRadioItemBase && id < kRadioItemBase + 90 * kRadioItemsPerGroup) {
    const int32_t offset = id - kRadioItemBase;
    const std::string item = std::to_string(offset % kRadioItemsPerGroup);
    return NameForControlId(6000 + offset / kRadioItemsPerGroup) + u"[" +
           std::u16string(item.begin(), item.end()) + u"]";
  }
  for (const auto& entry : kControlKindBases) {
    const int32_t offset = id - entry.base;
    if (offset < 0 || offset >= kLetterSlots + 26) continue;
    std::u16string name(entry.kind);
    if (offset >= kLetterSlots) {
      name += static_cast<char16_t>(u'A' + (offset - kLetterSlots));
    } else {
      const std::string digits = std::to_string(offset);
      name.append(digits.begin(), digits.end());
    }
    return name;
  }
  return {};
}

}  // namespace ui::win32
