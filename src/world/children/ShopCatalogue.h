#pragma once
// The items a helper can be sent to buy: the child's buy list and the pet's
// purchase errand offer the same 243 item numbers, each only while the
// item table holds it with transfer class 1 or 2.
#include <cstdint>
#include <vector>

bool IsShopCatalogueNumber(uint16_t id);
// The offered items in item-table order.
void ListShopCatalogueItems(std::vector<uint16_t>& list);
