#include "qt/ModalPressGuard.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include "qt/Binder.h"

#ifdef QUENTA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace qtui {

namespace {

// How far before a modal window's appearance a press may be stamped and
// still be judged on the window system's clock: a press stamped earlier
// still comes from another clock, or from before a wrap of it, and is
// judged by when it is read alone, so that nothing stays dropped.
constexpr qint64 kLongestLag = 5000;  // ms

// How slowly the link between the window system's clock and the program's
// may slip early: 1 ms every 10 s (100 ppm). A display on another machine
// stamps on a clock that may run a little slower than the program's, and a
// link kept from long ago would then put a window's appearance late and
// drop clicks made after it; on one machine both run on the same
// monotonic clock and this costs a few ms after minutes without input.
constexpr qint64 kSlipPeriod = 10'000;  // ms of the program's clock per ms

// Two stamped events agree on the link when they were made at least
// kApart apart and read with delays within kAgreement of each other: read
// together after a busy moment, events made kApart apart differ by about
// that much, so two that agree were each read as soon as they came (or,
// by chance, both equally late). kAgreement also bounds the jitter of a
// prompt read that leaves the link as it is.
constexpr qint64 kAgreement = 25;  // ms
constexpr qint64 kApart = 40;      // ms

// How many of the latest stamped events are kept to find two that agree.
constexpr std::size_t kRecent = 16;

// When the user made an input event: the window system's timestamp, or,
// for an event that carries none, when the program read it. Only times of
// one kind are compared.
struct UserTime {
  qint64 ms = 0;
  bool stamped = false;

  // Whether this comes less than `limit` ms after `earlier` (or with it).
  bool within(const UserTime& earlier, qint64 limit) const {
    return stamped == earlier.stamped && ms >= earlier.ms && ms - earlier.ms < limit;
  }
  bool sameInstant(const UserTime& other) const {
    return stamped == other.stamped && ms == other.ms;
  }
};

class ModalPressGuard : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit ModalPressGuard(QObject* parent) : QObject(parent) {
    clock_.start();
#ifdef QUENTA_HAVE_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
      static constexpr char kName[] = "_QUENTA10_SHOWN";
      x11_ = x11->connection();
      const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x11_, 0, sizeof kName - 1, kName);
      if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x11_, cookie, nullptr)) {
        shownAtom_ = reply->atom;
        std::free(reply);
      }
      qApp->installNativeEventFilter(this);
    }
#endif
  }

 protected:
  // Input events are seen where the window system delivers them and again
  // on each widget they reach, and so are counted more than once: a press
  // seen again joins its own series, a key press seen again is its own
  // repeat, and neither changes what is dropped.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->isInputEvent() && event->spontaneous())
      noteStamp(static_cast<const QInputEvent&>(*event));
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
        if (auto* w = qobject_cast<QWidget*>(watched);
            w && !event->spontaneous() && w->isWindow() && w->isModal()) {
          if (event->type() == QEvent::Show) {
            Binder::endScrollBarPresses();
            opened(w);
          }
          crossed();
        }
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return event->spontaneous() &&
               !pressTaken(watched, static_cast<const QMouseEvent&>(*event));
      case QEvent::KeyPress:
        return event->spontaneous() && !keyPressTaken(static_cast<const QKeyEvent&>(*event));
      case QEvent::KeyRelease:
        if (event->spontaneous()) keyReleased(static_cast<const QKeyEvent&>(*event));
        return false;
      default:
        return false;
    }
  }

 private:
  UserTime timeOf(const QInputEvent& e) const {
    if (e.timestamp() != 0) return {static_cast<qint64>(e.timestamp()), true};
    return {clock_.elapsed(), false};
  }

  // The link between the window system's clock and the program's: the
  // largest (stamp - time read) of the stamped input events, that of the
  // event read most promptly. Every event is made before it is read, so one
  // read late (the program busy as the user made it, however long) lowers
  // no link, nor does one seen again on the widgets it reaches (a key
  // passed on once the box it opened has closed).
  // The link is sure while nothing shows that the events it rests on were
  // read late: seated by one event, or agreed on by two (see kAgreement).
  // An event that raises it by more than kAgreement shows that they were
  // (the program was busy), or is itself stamped ahead of the others of
  // its clock: the link is unsure until two events agree again. Two that
  // agree on the new height confirm it (the events before were read late);
  // two that agree on the sure height or above set the higher one aside,
  // and so do two that agree below a height only one event gave, so that a
  // single event ahead of the others does not hold the link up.
  // A stamp more than kLongestLag from the link, ahead of it, or behind it
  // and earlier than every stamp seen since the link was seated, comes from
  // another clock, or from the same one wrapped or restarted: it seats the
  // link afresh, so that a link from a clock no longer in use does not
  // stay. (A clock that merely runs slower is followed by kSlipPeriod.)
  void noteStamp(const QInputEvent& e) {
    const auto stamp = static_cast<qint64>(e.timestamp());
    if (stamp == 0) return;
    const qint64 now = clock_.elapsed();
    const qint64 offset = stamp - now;
    if (link_) slip(now);
    if (!link_ || offset > link_->offset + kLongestLag ||
        (offset < link_->offset - kLongestLag && stamp < link_->lowest)) {
      link_ = Link{offset, offset, now, stamp, false};
      recent_.assign(1, {stamp, offset});
      return;
    }
    link_->offset = std::max(link_->offset, offset);
    link_->lowest = std::min(link_->lowest, stamp);
    // The highest height this event and one of the latest agree on.
    std::optional<qint64> height;
    for (const Stamped& r : recent_)
      if (qAbs(stamp - r.stamp) >= kApart && qAbs(offset - r.offset) <= kAgreement)
        height = std::max(height.value_or(r.offset), std::max(offset, r.offset));
    if (height && *height >= link_->sure - kAgreement) {
      if (*height < link_->offset - kAgreement) link_->offset = std::max(link_->sure, *height);
      link_->sure = std::max(link_->sure, *height);
      link_->agreed = true;
    } else if (height && !link_->agreed) {
      // Below the one event the link was seated by: that one was ahead.
      link_->offset = link_->sure = *height;
      link_->agreed = true;
    }
    if (recent_.back().stamp == stamp) return;  // seen again, or made with it
    if (recent_.size() == kRecent) recent_.erase(recent_.begin());
    recent_.push_back({stamp, offset});
  }
  // Lets the link slip early by kSlipPeriod up to now.
  void slip(qint64 now) {
    const qint64 ms = (now - link_->at) / kSlipPeriod;
    link_->offset -= ms;
    link_->sure -= ms;
    link_->at += ms * kSlipPeriod;
  }
  bool linkSure() const { return link_ && link_->offset - link_->sure <= kAgreement; }
  // The link now, when it is sure.
  std::optional<qint64> sureLinkNow() const {
    if (!linkSure()) return std::nullopt;
    return link_->offset - (clock_.elapsed() - link_->at) / kSlipPeriod;
  }

  // A modal window opened or closed: the series under way and the keys
  // down cross it. (Whether a series goes on across it is known by its
  // next press.)
  void crossed() {
    ++boundaries_;
    for (HeldKey& k : keys_) k.crossed = true;
  }

  // A modal window appeared: for the double-click interval it takes no
  // press, counted from when the program shows it and from that moment on
  // the window system's clock; the window is remembered while it is up.
  // On X11 the server tells the moment: a property of the window, changed
  // as it is shown (in the request flushed with its mapping), comes back
  // with the server's time, the clock the presses are stamped with.
  void opened(QWidget* window) {
    forgetClosed();
    std::erase_if(opened_, [window](const Opening& o) { return o.window == window; });
    opened_.push_back({window, window->windowHandle(), clock_.elapsed(), std::nullopt});
#ifdef QUENTA_HAVE_XCB
    if (x11_ && shownAtom_ != XCB_ATOM_NONE) {
      const auto id = static_cast<xcb_window_t>(window->winId());
      const std::uint32_t value = ++xcbChanges_;
      xcb_change_property(x11_, XCB_PROP_MODE_REPLACE, id, shownAtom_, XCB_ATOM_CARDINAL, 32, 1, &value);
      auto c = std::find_if(changes_.begin(), changes_.end(), [id](const Changes& c) { return c.window == id; });
      if (c == changes_.end()) c = changes_.insert(changes_.end(), {id, 0, 0});
      opened_.back().xcbWindow = id;
      opened_.back().xcbChange = ++c->made;
    }
#endif
  }

  void forgetClosed() {
    std::erase_if(opened_, [](const Opening& o) { return !o.window || !o.window->isVisible(); });
  }

#ifdef QUENTA_HAVE_XCB
  // The server's time of the property changed as a window was shown. A
  // window's notices come in the order of its changes: the one that
  // answers the change made at its latest showing gives its appearance.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
    if (notice->atom != shownAtom_ || shownAtom_ == XCB_ATOM_NONE) return false;
    auto c = std::find_if(changes_.begin(), changes_.end(),
                          [notice](const Changes& c) { return c.window == notice->window; });
    if (c == changes_.end()) return false;
    ++c->noticed;
    for (Opening& o : opened_)
      if (o.xcbWindow == c->window && o.xcbChange == c->noticed) o.serverAt = notice->time;
    if (c->noticed == c->made) changes_.erase(c);
    return false;
  }
#endif

  // Whether a press made at `t` reaches a modal window that has just
  // appeared: where the window system delivers it, before the window gives
  // the control under the pointer the focus, or where it reaches a control
  // directly. It has when it is read within the double-click interval of
  // the window's appearance (the window came up late after a busy moment),
  // or when it was made within that interval or before it (the program,
  // busy, reads it late), judged by the server's time of the appearance
  // where it tells it, else by the sure link: while the link is unsure
  // every stamped press on the window is taken as made within it. A press
  // stamped far before the appearance is judged by when it is read alone.
  bool onJustOpened(const QObject* watched, const UserTime& t) {
    forgetClosed();
    if (auto* w = qobject_cast<const QWidget*>(watched)) watched = w->window();
    const qint64 now = clock_.elapsed();
    const int interval = QApplication::doubleClickInterval();
    const std::optional<qint64> link = sureLinkNow();
    return std::any_of(opened_.begin(), opened_.end(), [&](const Opening& o) {
      if (o.window.data() != watched && o.handle.data() != watched) return false;
      if (now - o.at < interval) return true;
      if (!t.stamped || !link_) return false;
      const qint64 appeared = o.serverAt ? *o.serverAt : o.at + link.value_or(link_->offset);
      if (t.ms <= appeared - kLongestLag) return false;
      return t.ms < appeared + interval || (!o.serverAt && !link);
    });
  }

  bool pressTaken(const QObject* watched, const QMouseEvent& press) {
    const UserTime t = timeOf(press);
    const QPoint at = press.globalPosition().toPoint();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const bool sameSeries = series_.valid &&
                            t.within(series_.last, QApplication::doubleClickInterval()) &&
                            qAbs(at.x() - series_.at.x()) <= distance &&
                            qAbs(at.y() - series_.at.y()) <= distance;
    if (!sameSeries)
      series_.crossed = false;
    else if (series_.boundaries != boundaries_)
      series_.crossed = true;  // a modal window came or went since its last press
    // A press on a window that has just appeared was made before the user
    // could read it, and so is the rest of its series.
    if (onJustOpened(watched, t)) series_.crossed = true;
    series_.valid = true;
    series_.last = t;
    series_.at = at;
    series_.boundaries = boundaries_;
    return !series_.crossed;
  }

  // The scan code where the window system gives one (a key's text changes
  // with the modifiers between press and release), else the key.
  static std::uint64_t keyId(const QKeyEvent& e) {
    if (e.nativeScanCode() != 0) return (std::uint64_t{1} << 32) | e.nativeScanCode();
    return static_cast<std::uint32_t>(e.key());
  }

  bool keyPressTaken(const QKeyEvent& press) {
    const std::uint64_t id = keyId(press);
    if (id == 0) return true;
    const UserTime t = timeOf(press);
    auto k = std::find_if(keys_.begin(), keys_.end(), [id](const HeldKey& h) { return h.id == id; });
    if (k == keys_.end()) {
      keys_.push_back({id, t, false});
      return true;
    }
    // A repeat says so, or comes at one instant with the release before it
    // (or is the same press seen again). Any other press is the key pressed
    // anew, also one whose release never arrived: a release addressed to a
    // window that a box blocks is dropped before any filter sees it.
    const bool repeat = press.isAutoRepeat() || t.sameInstant(k->last);
    if (!repeat) k->crossed = false;
    k->last = t;
    return !k->crossed;
  }

  void keyReleased(const QKeyEvent& release) {
    const std::uint64_t id = keyId(release);
    for (HeldKey& k : keys_)
      if (k.id == id) k.last = timeOf(release);
  }

  QElapsedTimer clock_;
  // Modal windows that opened or closed so far.
  std::uint64_t boundaries_ = 0;

  struct Link {
    qint64 offset;  // the highest (stamp - time read) since it was seated, ms
    qint64 sure;    // the highest one it was sure of, ms
    qint64 at;      // when both were last slipped, ms of clock_
    qint64 lowest;  // the earliest stamp seen since it was seated
    bool agreed;    // whether two events agreed on it since it was seated
  };
  std::optional<Link> link_;
  struct Stamped {
    qint64 stamp, offset;
  };
  std::vector<Stamped> recent_;  // the latest stamped events, oldest first

  struct Opening {
    QPointer<QWidget> window;
    QPointer<QWindow> handle;
    qint64 at;                       // ms of clock_
    std::optional<qint64> serverAt;  // on the window system's clock, where it tells
    std::uint32_t xcbWindow = 0;
    std::uint32_t xcbChange = 0;  // the number of the change made as it was shown
  };
  std::vector<Opening> opened_;

#ifdef QUENTA_HAVE_XCB
  xcb_connection_t* x11_ = nullptr;
  xcb_atom_t shownAtom_ = XCB_ATOM_NONE;
  std::uint32_t xcbChanges_ = 0;
  // The changes made on each window whose notices have not all come back.
  struct Changes {
    xcb_window_t window;
    std::uint32_t made, noticed;
  };
  std::vector<Changes> changes_;
#endif

  struct {
    bool valid = false;
    UserTime last;  // the series' latest press
    QPoint at;
    std::uint64_t boundaries = 0;  // boundaries_ at that press
    bool crossed = false;
  } series_;

  // One entry a key ever pressed.
  struct HeldKey {
    std::uint64_t id;
    UserTime last;  // its latest press, repeat or release
    bool crossed;   // down (or its release one of a repeat's pair) at a boundary
  };
  std::vector<HeldKey> keys_;
};

}  // namespace

void installModalPressGuard() {
  static QPointer<ModalPressGuard> guard;
  if (guard || !qApp) return;
  guard = new ModalPressGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace qtui
