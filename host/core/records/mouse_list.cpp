/*
 * Reads a module's flat mouse list into a tree of nodes and finds what lies under a face point.
 * parse_mouse_list checks each entry before reading it and keeps a stack of open regions, from
 * which a node gets its parent and depth. The lookups then climb the parent indices: innermost_at
 * picks the deepest entry, and pointer_info_at collects cursor and help from there outward. Nodes
 * point into the module's own records, so the module must stay loaded while the tree is used.
 */
#include "records/mouse_list.h"

#include <string>

#include "base/number_text.h"
#include "records/record_graph.h"

MouseTree parse_mouse_list(const ModuleImage& image, const MouseArea* first, int32_t face_width,
                           int32_t face_height) {
  MouseTree tree{};
  std::vector<int> open;  // indices of open regions, innermost last
  // The record, named by its address: a module keeps no names.
  const std::string list = "mouse list at " + hex(reinterpret_cast<uintptr_t>(first));
  for (size_t i = 0;; ++i) {
    const MouseArea* area = first + i;
    const std::string label = list + ", entry " + std::to_string(i);
    // This limit and the section check below both come before the entry's kind is read, so a list
    // without an end stops with an error.
    if (i > kMostListEntries) throw HostError(list + " has more than " + std::to_string(kMostListEntries) + " entries");
    if (!image.holds(area, sizeof *area)) throw HostError(list + " runs past the end of its section without an end of list");
    // The parent is taken before the switch changes the stack, so a region's parent is the one
    // around it and not itself.
    int parent = open.empty() ? -1 : open.back();
    switch (area->kind) {
      case kMouseEndOfList:
        if (!open.empty())
          throw HostError(list + " ends at entry " + std::to_string(i) + " with " + std::to_string(open.size()) +
                          " region(s) still open");
        if (tree.nodes.empty()) throw HostError(list + " holds no region");
        tree.entry_count = i + 1;
        return tree;
      case kMouseEndOfRegion:
        if (open.empty()) throw HostError(label + " ends a region, but no region is open");
        open.pop_back();
        break;
      case kMouseRegion:
      case kMouseEventArea: {
        if (area->kind == kMouseEventArea && open.empty())
          throw HostError(label + " is an event area outside every region");
        if (area->width < 0 || area->height < 0)
          throw HostError(label + " has a negative size " + std::to_string(area->width) + " x " +
                          std::to_string(area->height));
        if (area->kind == kMouseRegion && area->handler)
          image.require_routine(reinterpret_cast<const void*>(area->handler), label + " handler");
        // The depth is the number of regions open around the entry. The list region, event,
        // region, event, end, end, end of list gives parents -1, 0, 0, 2 and depths 0, 1, 1, 2,
        // with entry_count 7.
        MouseNode node{area, parent, static_cast<int>(open.size()), area->x, area->y, area->width, area->height};
        // A top-level region of no size stands for the whole gauge.
        if (area->kind == kMouseRegion && open.empty() && area->width == 0 && area->height == 0) {
          node.width = face_width;
          node.height = face_height;
        }
        tree.nodes.push_back(node);
        // Only a region opens a level. The stack holds indices because push_back may move the
        // nodes and leave pointers to them dangling.
        if (area->kind == kMouseRegion) open.push_back(static_cast<int>(tree.nodes.size() - 1));
        break;
      }
      default:
        throw HostError(label + " has kind " + std::to_string(area->kind) +
                        "; a mouse entry is 0 end of list, 1 region, 2 event area or 3 end of region");
    }
  }
}

static bool holds_point(const MouseNode& node, int32_t x, int32_t y) {
  // The right and bottom edges are outside: x 10 with width 5 holds 10 to 14, and a width of 0
  // holds nothing. The sums are made in 64 bits because x + width can pass the int32_t range.
  return x >= node.x && y >= node.y && int64_t{x} < int64_t{node.x} + node.width &&
         int64_t{y} < int64_t{node.y} + node.height;
}

// A point belongs to an entry only inside every region that encloses it.
static bool holds_point_within_parents(const MouseTree& tree, size_t index, int32_t x, int32_t y) {
  // A parent stands earlier in the list than its children, so the index falls at each step and the
  // walk ends at -1.
  for (int i = static_cast<int>(index); i >= 0; i = tree.nodes[i].parent)
    if (!holds_point(tree.nodes[i], x, y)) return false;
  return true;
}

std::optional<size_t> innermost_at(const MouseTree& tree, int32_t x, int32_t y) {
  std::optional<size_t> best;
  // Only a strictly greater depth replaces the best entry, which is why the earlier of two equally
  // deep ones stays.
  for (size_t i = 0; i < tree.nodes.size(); ++i)
    if (holds_point_within_parents(tree, i, x, y) && (!best || tree.nodes[i].depth > tree.nodes[*best].depth))
      best = i;
  return best;
}

PointerInfo pointer_info_at(const MouseTree& tree, int32_t x, int32_t y) {
  PointerInfo info{-1, 0};
  auto hit = innermost_at(tree, x, y);
  bool cursor_found = false, help_found = false;
  // The walk goes from the hit outward, or is skipped without one. Cursor and help id are settled
  // separately: an event area with cursor -1 and help 7 in a region with cursor 2 and help 3 gives
  // cursor 2 and help 7.
  for (int i = hit ? static_cast<int>(*hit) : -1; i >= 0; i = tree.nodes[i].parent) {
    const MouseArea* area = tree.nodes[i].area;
    if (!cursor_found && area->cursor != -1) info.cursor = area->cursor, cursor_found = true;
    if (!help_found && area->help_id != 0) info.help_id = area->help_id, help_found = true;
  }
  return info;
}
