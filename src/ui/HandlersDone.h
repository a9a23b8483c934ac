#pragma once
// The moment a person's action is over: the outermost handler has finished,
// whether it returned or failed, with every handler it set off inside it. A
// window whose state is derived from its data (the modified mark) looks again
// here, in one place, instead of in each of its handlers.
#include <QObject>

namespace ui {

class HandlersDone final : public QObject {
  Q_OBJECT
 signals:
  void Done();
};

HandlersDone& AfterHandlers();

}  // namespace ui
