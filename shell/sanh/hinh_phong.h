#pragma once
// The pictures of the lobby and the rooms: the Chắn card of the lobby tile
// "sanh_la_chan", the table's buttons and the round icon buttons.
namespace shell {

// Adds the pictures that are not in the atlas yet (calling it again is free).
void dangKyHinhPhong();

}  // namespace shell
