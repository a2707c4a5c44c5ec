#pragma once

#include <unknwn.h>
#include <windows.h>

#include <utility>

// Owners of GDI objects and COM interfaces: each frees what it holds once,
// when it goes or is given another.

template <class Handle> class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle)
        : object(handle)
    {
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;
    GdiObject(GdiObject &&other) noexcept
        : object(std::exchange(other.object, nullptr))
    {
    }
    GdiObject &operator=(GdiObject &&other) noexcept
    {
        reset(std::exchange(other.object, nullptr));
        return *this;
    }
    ~GdiObject() { reset(); }

    Handle get() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    void reset(Handle handle = nullptr)
    {
        if (object)
            DeleteObject(object);
        object = handle;
    }

private:
    Handle object = nullptr;
};

using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;

// A memory device context, deleted with its owner; what was selected into it
// goes back first.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatible)
        : dc(CreateCompatibleDC(compatible))
    {
    }
    MemoryDC(const MemoryDC &) = delete;
    MemoryDC &operator=(const MemoryDC &) = delete;
    ~MemoryDC()
    {
        if (dc)
            DeleteDC(dc);
    }
    HDC get() const { return dc; }

private:
    HDC dc;
};

// Selects an object into a device context for one scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object)
        : dc(dc)
        , previous(SelectObject(dc, object))
    {
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;
    ~Selected() { SelectObject(dc, previous); }

private:
    HDC dc;
    HGDIOBJ previous;
};

template <class Interface> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr &) = delete;
    ComPtr &operator=(const ComPtr &) = delete;
    ~ComPtr()
    {
        if (pointer)
            pointer->Release();
    }
    Interface *operator->() const { return pointer; }
    Interface *get() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    // for the out parameter of a function that hands over a reference
    Interface **put()
    {
        if (pointer)
            pointer->Release();
        pointer = nullptr;
        return &pointer;
    }

private:
    Interface *pointer = nullptr;
};

// COM for this thread while it lives, apartment-threaded as windows need.
class ComApartment {
public:
    ComApartment()
        : ok(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    ~ComApartment()
    {
        if (ok)
            CoUninitialize();
    }

    bool initialised() const { return ok; }

private:
    bool ok;
};

// COM for the program's thread from its first use (WIC, a screen reader's
// WM_GETOBJECT) to the program's end: ole32 loads no sooner.
inline bool comReady()
{
    static const ComApartment com;
    return com.initialised();
}
