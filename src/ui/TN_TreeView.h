#pragma once
// A read-only tree of text nodes. Nodes are appended as top-level nodes or
// as the last child of an existing node; every node keeps its absolute
// position, the order in which it was appended, which is also the order in
// which the expanded tree lists it. Rows are 16 pixels high, indented by
// Indent pixels per level; every node is shown expanded. A left press
// selects the row under it; a double click on an enabled tree fires
// OnDblClick (the selection decides what it means). A disabled tree takes no
// presses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TN_TreeView : public Tqo_GrBasic {
 public:
  static constexpr int32_t kRowHeight = 16;

  explicit TN_TreeView(Tqo_GrBasic* parent = nullptr);

  // Each returns the new node's absolute position.
  int32_t AddTopLevel(const std::string& text);
  // A parent that does not exist makes the node top-level. (The widget's
  // own AddChild, of child widgets, stays callable beside it.)
  using Tqo_GrBasic::AddChild;
  int32_t AddChild(int32_t parent, const std::string& text);
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(Nodes.size()); }
  // The node's depth (0 top level), -1 out of range.
  int32_t LevelOf(int32_t node) const;
  // The display row of the node: its place in the expanded tree.
  int32_t RowOf(int32_t node) const;
  // The node at the screen point, -1 when none.
  int32_t NodeAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;

  struct TNode {
    std::string Text;
    int32_t Parent = -1;
  };
  std::vector<TNode> Nodes;
  int32_t Selected = -1;  // absolute position, -1 none
  int32_t Indent = 19;
  std::function<void()> OnDblClick;

 private:
  // The nodes in display order (children after their parent, in order).
  std::vector<int32_t> DisplayOrder() const;
};
