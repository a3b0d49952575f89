#pragma once

#include "content/models/theme.h"
#include "engine/scene/object.h"

// Each turns an object that already stands in its place into a facility. docs/stages.md gives the
// room that they take.
namespace tide {

// With `token`, walking in shows that place once.
void BuildEntrance(Object& root, const Theme& theme, Object* token);
void BuildCounter(Object& root, const Theme& theme);
void BuildDriveThru(Object& root, const Theme& theme);
void BuildPackage(Object& root, const Theme& theme);
void BuildProduct(Object& root, const Theme& theme);
void BuildSite(Object& root, const Theme& theme);
void BuildTable(Object& root, const Theme& theme);
void BuildDustBox(Object& root, const Theme& theme);
// With `arrive_at_desk` its buyer is put on the spot that opens its window.
void BuildOffice(Object& root, const Theme& theme, int index, bool arrive_at_desk);

}  // namespace tide
