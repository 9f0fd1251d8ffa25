#pragma once
// A seat of the Tiến lên table on screen: the table's seat view
// (table/ghe_view.h) with the Tiến lên card pictures.
#include <string>

#include "table/ghe_view.h"
#include "table/art_bai.h"

namespace tlmn {

struct GheView : table::GheView {
  void tao(platform::ui::Node& parent, int id, const std::string& ten, int avata, platform::ui::Tweens& tweens) {
    table::GheView::tao(parent, id, ten, avata, tweens, table::tenHinhBai());
  }
};

}  // namespace tlmn
