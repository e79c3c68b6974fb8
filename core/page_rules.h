// The rules that map a requested page id to the page to show: FindPage's variants, refusals and
// busy redirection, and the redirections CreatePage makes before it looks a page up.
#pragma once
#include <cstdint>

// FindPage before its lookup: the working id after the variants, the refusals of direct
// placeholder requests, the busy redirection, the screen-saver wake of the error-list page and the
// key-transition variants; 0 when the request is refused.
uint32_t PageRules_BeforeLookup(uint32_t id);
// FindPage after its lookup: 1 when the found page of that id is refused, else 0.
int32_t PageRules_RefusedAfterLookup(uint32_t id);
// CreatePage's redirections before FindPage (side-column third level, macro and frame-memory
// pages, MP2 sides, key counts): the id to look up.
uint32_t PageRules_Redirect(uint32_t id);
// The row and 1-based key of swmenu4's M/E key-flag table that a bank page's key tab stands for:
// M/E-1, M/E-2 and PGM/PST, keys 5-8 on their second key pages (0x15, 0x16, 0x18); false for other
// pages and for keys outside the table.
bool PageRules_KeyFlagPlace(uint32_t page_id, int32_t* row, int32_t* key);
