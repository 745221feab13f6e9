#pragma once
// Stand-in pictures for every group of the world-object table, in the sizes
// the drawing cuts (every pixel lit, key colour 0 on), and an empty light
// list: the drawing's tests and benchmark draw a table without archives.
class TDru_ItemNpcManager;

namespace testkit {

void FillWorldObjectPictures(TDru_ItemNpcManager& table);

}  // namespace testkit
