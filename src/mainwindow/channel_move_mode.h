#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

#include "mainwindow/page_host.h"
#include "platform/string_grid.h"

namespace vantor {

class AllChannelPage;

// The moves of the all-channel list: Move Mark, which marks a block of rows
// to move; Move Here, which takes it to the highlighted row's channel; Move
// Cancel; Move To Number; and the keys that move the marked rows one place
// or to either end. Every move is one edit; key presses that keep moving the
// same rows are one undo step.
class ChannelMoveMode : public QObject {
  Q_OBJECT

 public:
  enum class MoveStep { Up, Down, Top, Bottom };

  // Puts its items into `popup`; their keys work anywhere on `page`.
  ChannelMoveMode(AllChannelPage& page, PageHost& host, StringGrid& grid, QMenu* popup);

  // A block is marked to move: Move Here and Move Cancel are offered, and
  // nothing else moves until the move is done or cancelled.
  bool Marked() const { return cancel_->isEnabled(); }
  // The items that start a move, offered while nothing is marked.
  QList<QAction*> Starters() const { return {mark_, toNumber_, up_, down_, top_, bottom_}; }
  // Every item, in the order menus show them.
  QList<QAction*> Items() const {
    return {mark_, cancel_, here_, toNumber_, up_, down_, top_, bottom_};
  }
  // The items that move channels, off while the list is filtered.
  QList<QAction*> Moves() const { return {mark_, here_, toNumber_, up_, down_, top_, bottom_}; }

  // Moves grid rows first..last of the shown list so that the first lands
  // on number `to`, as one edit, and highlights the moved rows. False when
  // nothing moved. A move that `continues` joins the undo step of the one
  // before it.
  bool MoveBlock(int first, int last, int to, bool continues = false);
  // Asks for a channel number and moves the marked rows there.
  void MoveToTypedNumber();
  void MoveMarkedRows(MoveStep step);
  // Lets the marked block go and offers the moves again.
  void Unmark();

 signals:
  // A block was marked to move, or let go: what else the page offers
  // follows.
  void MarkChanged(bool marked);

 private:
  void CreateItems(QMenu* popup);
  void CreateKeyMoves(QMenu* popup);
  void Mark();
  void MoveHere();
  // The marked rows, the blank row and the rows past the list left out;
  // false when they name no channel.
  bool MarkedRows(int& first, int& last) const;

  AllChannelPage& page_;
  PageHost& host_;
  StringGrid& grid_;
  QAction* mark_;
  QAction* cancel_;
  QAction* here_;
  QAction* toNumber_;
  QAction* up_ = nullptr;
  QAction* down_ = nullptr;
  QAction* top_ = nullptr;
  QAction* bottom_ = nullptr;
  // The block Move Mark marked, as rows of the grid.
  int blockFirst_ = 0;
  int blockLast_ = 0;
  // The rows the last key move left marked: a key move of exactly those
  // rows continues its undo step.
  struct KeyMoved {
    bool tv = true;
    int first = 0;
    int last = -1;
    bool operator==(const KeyMoved&) const = default;
  };
  KeyMoved lastKeyMove_;
};

}  // namespace vantor
