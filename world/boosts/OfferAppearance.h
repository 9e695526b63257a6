#pragma once

// How long an offer in the world (backpack, enchanted tools, riding animal) takes to scale in or out.
inline constexpr float OFFER_APPEAR_SECONDS = 0.5f;
