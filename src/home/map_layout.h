#pragma once

#include "home/home_page_modal.h"

namespace tolvan {

/// A chapter's levels as the pages they fill: up to 20 share one page, and more make a page of 15 and a
/// page of the rest.
std::vector<std::vector<Games>> splitIntoPages(const std::vector<Games>& activities);

/// How far along a map, from 0 to 1, to scroll for a button at `position` from the map's start.
float scrollFractionFor(float position, float mapLength, std::size_t pageCount);

} // namespace tolvan
