/*
 * Answers for a control's accessible object by wrapping the standard one: a call is either
 * answered from the wrapper's own Spoken or passed on to the wrapped object. The child id decides
 * which. CHILDID_SELF is the control, 1 to n are its lines, and any other id goes to the standard
 * object. serveAccessible builds the pair and turns it into a window message result; from then on
 * COM reference counting alone decides how long the wrapper and the object inside it live.
 */
#include "accessible.h"

#include <oleacc.h>

namespace {

// Everything the standard object says, but the name and the description.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without an AddRef; the destructor gives it
    // back.
    NamedAccessible(IAccessible *standard, Spoken spoken)
        : inner(standard)
        , spoken(std::move(spoken))
    {
    }
    NamedAccessible(const NamedAccessible &) = delete;
    NamedAccessible &operator=(const NamedAccessible &) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        // All three interfaces lie on one inheritance line, so one pointer serves them, and asking
        // for IUnknown gives the same address each time, as COM's identity rule requires.
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *out = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE; // IEnumVARIANT and the like would bypass the names
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because `references` is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return inner->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo **info) override
    {
        return inner->GetTypeInfo(index, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID lcid, DISPID *ids) override
    {
        return inner->GetIDsOfNames(iid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS *params, VARIANT *result,
                                     EXCEPINFO *exception, UINT *argument) override
    {
        return inner->Invoke(id, iid, lcid, flags, params, result, exception, argument);
    }

    // IAccessible: the names and the lines our own, the rest the standard object's
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *out) override
    {
        // Lines are tried first. The control itself gets `spoken.name` even when that is empty, as
        // an empty string with S_OK; the system's name is not used instead.
        if (const std::wstring *line = lineOf(child))
            return copied(*line, out);
        return isSelf(child) ? copied(spoken.name, out) : inner->get_accName(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *out) override
    {
        if (lineOf(child))
            return nothing(out);
        return isSelf(child) ? copied(spoken.description, out) : inner->get_accDescription(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **out) override { return inner->get_accParent(out); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *out) override
    {
        // With lines present, their number replaces the standard count, so that ids 1 to the count
        // are just the ids lineOf accepts.
        if (spoken.lines.empty())
            return inner->get_accChildCount(out);
        if (!out)
            return E_POINTER;
        *out = static_cast<LONG>(spoken.lines.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        if (!lineOf(child))
            return inner->get_accChild(child, out);
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return S_FALSE; // a simple element, answered by this object
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *out) override
    {
        if (lineOf(child))
            return nothing(out);
        // Unlike the name, an empty value falls through to the standard object, which is how an
        // edit control still reports its text.
        if (isSelf(child) && !spoken.value.empty())
            return copied(spoken.value, out);
        return inner->get_accValue(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *out) override
    {
        if (!lineOf(child))
            return inner->get_accRole(child, out);
        return number(ROLE_SYSTEM_STATICTEXT, out);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *out) override
    {
        if (!lineOf(child))
            return inner->get_accState(child, out);
        // A focusedLine of 0 matches no line, since lineOf has already turned away ids below 1.
        const bool focused = child.lVal == spoken.focusedLine;
        return number(STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0), out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *out) override { return inner->get_accHelp(child, out); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        return inner->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *out) override
    {
        return inner->get_accKeyboardShortcut(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *out) override
    {
        // The standard object is asked first even when a line is marked. Only if it answers S_OK
        // is its answer replaced by the line's id; otherwise its own result is what the caller
        // gets.
        if (spoken.focusedLine < 1 || !out || inner->get_accFocus(out) != S_OK)
            return inner->get_accFocus(out);
        // The standard answer may hold an interface pointer, and number() overwrites the variant
        // without freeing it, so it has to be released here.
        VariantClear(out);
        return number(spoken.focusedLine, out);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *out) override { return inner->get_accSelection(out); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *out) override
    {
        return inner->get_accDefaultAction(child, out);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return inner->accSelect(flags, child); }
    // each line its band of the picture, so that a magnifier can follow it
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child) override
    {
        // lineRects is checked separately from the lines: a line without a rectangle gets the
        // standard object's location instead of a read past the end. The API wants a size, not a
        // far corner, so edges 10, 20, 110, 36 are told as left 10, top 20, width 100, height 16.
        if (lineOf(child) && static_cast<std::size_t>(child.lVal) <= spoken.lineRects.size()) {
            if (!left || !top || !width || !height)
                return E_POINTER;
            const RECT &r = spoken.lineRects[static_cast<std::size_t>(child.lVal) - 1];
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        }
        return inner->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *out) override
    {
        const LONG count = static_cast<LONG>(spoken.lines.size());
        if (count == 0 || !out)
            return inner->accNavigate(direction, start, out);
        // Stays 0, which is no line, when the start is a line but the direction is not one handled
        // below, such as left or right. From the control itself only first and last child are
        // answered here; its other directions go to the standard object.
        LONG to = 0;
        if (isSelf(start) && direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (isSelf(start) && direction == NAVDIR_LASTCHILD)
            to = count;
        else if (lineOf(start) && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN))
            to = start.lVal + 1;
        else if (lineOf(start) && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP))
            to = start.lVal - 1;
        else if (!lineOf(start))
            return inner->accNavigate(direction, start, out);
        VariantInit(out);
        // With three lines, next from 3 gives 4 and previous from 1 gives 0. Both end here, with
        // `out` left as VT_EMPTY.
        if (to < 1 || to > count)
            return S_FALSE; // no line that way
        out->vt = VT_I4;
        out->lVal = to;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *out) override { return inner->accHitTest(x, y, out); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR value) override
    {
        return inner->put_accName(child, value);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner->put_accValue(child, value);
    }

private:
    // Private, so that the object can end only through Release and cannot be put on the stack.
    ~NamedAccessible() { inner->Release(); }

    static bool isSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // The line a child id names, or null. With three lines, id 1 is index 0, id 3 is index 2, and
    // 0 or 4 gives null. The type is tested before lVal is read, as the variant may hold something
    // else. The pointer leads into `spoken`, which does not change after construction.
    const std::wstring *lineOf(const VARIANT &child) const
    {
        if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > spoken.lines.size())
            return nullptr;
        return &spoken.lines[static_cast<std::size_t>(child.lVal) - 1];
    }
    // The answer for a property that a line does not have: a null string and a failure code, so
    // the caller has nothing to free.
    static HRESULT nothing(BSTR *out)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    // Starts by initialising `out`, which frees nothing; a variant that already owns something
    // must be cleared before the call.
    static HRESULT number(LONG value, VARIANT *out)
    {
        if (!out)
            return E_POINTER;
        VariantInit(out);
        out->vt = VT_I4;
        out->lVal = value;
        return S_OK;
    }
    // Hands the caller a new BSTR to free. The length is passed along, so an empty text still
    // gives a valid empty string, and null can only mean that memory ran out.
    static HRESULT copied(const std::wstring &text, BSTR *out)
    {
        if (!out)
            return E_POINTER;
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible *inner;
    Spoken spoken;
    // Starts at 1 for the creator, which must call Release once.
    LONG references = 1;
};

} // namespace

LRESULT serveAccessible(HWND control, WPARAM wParam, Spoken spoken)
{
    IAccessible *standard = nullptr;
    // Both a failure code and a null pointer count as having no object.
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void **>(&standard))) ||
        !standard)
        return 0;
    // The wrapper now owns `standard`, so nothing below releases it directly.
    auto *named = new NamedAccessible(standard, std::move(spoken));
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
    named->Release(); // LresultFromObject holds its own reference
    // LresultFromObject reports failure as a negative error code, which must not reach the caller
    // as if it were an object.
    return result > 0 ? result : 0;
}
