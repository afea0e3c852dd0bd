// The accessible object of the DBLIST word list. The list holds no text: the
// name of the current row is asked of the parent (DBL_GETROWTEXT), which
// draws the rows and so knows what they show.
#include "wordlist/dblist_accessible.h"

#include <new>

#include "winshared/accessible_proxy.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

class WordListAccessible : public AccessibleProxy {
 public:
  using AccessibleProxy::AccessibleProxy;

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    // The list is named after its current row, as a reader announces it.
    const DbListCurrentRow row = ReadDbListCurrentRow(window());
    if (!row.exists) return S_FALSE;
    char text[DBL_ROWTEXTSIZE] = {};
    SendMessageA(GetParent(window()), DBL_GETROWTEXT, static_cast<WPARAM>(row.word),
                 reinterpret_cast<LPARAM>(text));
    text[DBL_ROWTEXTSIZE - 1] = '\0';
    return AnsiString(text, name);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    SetLong(role, IsSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (IsSelf(child) || !state) return AccessibleProxy::get_accState(child, state);
    VariantInit(state);
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    LONG flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTED;
    if (GetFocus() == window()) flags |= STATE_SYSTEM_FOCUSED;
    SetLong(state, flags);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!Alive()) return RPC_E_DISCONNECTED;
    if (GetFocus() != window()) return S_FALSE;
    SetLong(child, ChildCount() > 0 ? kCurrentRowChild : CHILDID_SELF);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    if (!children) return E_POINTER;
    VariantInit(children);
    if (!Alive()) return RPC_E_DISCONNECTED;
    if (ChildCount() == 0) return S_FALSE;
    SetLong(children, kCurrentRowChild);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (IsSelf(child) || !left || !top || !width || !height) {
      return AccessibleProxy::accLocation(left, top, width, height, child);
    }
    *left = *top = *width = *height = 0;
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    RECT rect = ReadDbListCurrentRow(window()).rect;
    MapWindowPoints(window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!Alive()) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(window(), &point);
    RECT client;
    GetClientRect(window(), &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    const DbListCurrentRow row = ReadDbListCurrentRow(window());
    SetLong(child, row.exists && PtInRect(&row.rect, point) ? kCurrentRowChild : CHILDID_SELF);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (IsSelf(child)) return AccessibleProxy::accSelect(flags, child);
    const HRESULT checked = Check(child);
    if (FAILED(checked)) return checked;
    // The current row is always the one selected; only the focus can move.
    if (flags & SELFLAG_TAKEFOCUS) SetFocus(window());
    return S_OK;
  }

 protected:
  LONG ChildCount() const override { return ReadDbListCurrentRow(window()).exists ? 1 : 0; }
};

AccessibleProxy* MakeWordListAccessible(HWND window) { return new (std::nothrow) WordListAccessible(window); }

}  // namespace

LRESULT AnswerDbListGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  return AnswerGetObject(window, wParam, lParam, MakeWordListAccessible);
}

void AnnounceCurrentRow(HWND window, bool focused) {
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  if (!ReadDbListCurrentRow(window).exists) return;
  if (focused) NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, kCurrentRowChild);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, kCurrentRowChild);
}

void AnnounceRowFocus(HWND window) {
  if (ReadDbListCurrentRow(window).exists) {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, kCurrentRowChild);
  }
}

}  // namespace glossa
