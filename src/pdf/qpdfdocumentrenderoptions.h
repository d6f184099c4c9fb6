#ifndef NORVANE_PDF_QPDFDOCUMENTRENDEROPTIONS_H
#define NORVANE_PDF_QPDFDOCUMENTRENDEROPTIONS_H

#include <QMetaType>
#include <QtGlobal>

// How a page is rendered, packed in 64 bits: render flags in bits 0-7, the
// rotation in quarter turns clockwise in bits 8-10, the rest zero. The
// default is no flag and no rotation. Only the flags the engine honours are
// offered; bits 1, 3 and 5 are reserved.
class QPdfDocumentRenderOptions final
{
public:
    enum class Rotation {
        None = 0,
        Clockwise90 = 1,
        Clockwise180 = 2,
        Clockwise270 = 3,
    };

    enum class RenderFlag {
        None = 0x00,
        Annotations = 0x01,
        Grayscale = 0x04,
        TextAliased = 0x10,
        PathAliased = 0x40,
    };
    Q_DECLARE_FLAGS(RenderFlags, RenderFlag)

    constexpr QPdfDocumentRenderOptions() noexcept = default;

    Rotation rotation() const noexcept { return static_cast<Rotation>((m_data >> 8) & 0x7); }
    void setRotation(Rotation r) noexcept
    {
        m_data = (m_data & ~(quint64(0x7) << 8)) | ((quint64(r) & 0x7) << 8);
    }

    RenderFlags renderFlags() const noexcept { return RenderFlags(int(m_data & 0xff)); }
    void setRenderFlags(RenderFlags flags) noexcept
    {
        m_data = (m_data & ~quint64(0xff)) | (quint64(flags) & 0xff);
    }

    friend constexpr bool operator==(QPdfDocumentRenderOptions a,
                                     QPdfDocumentRenderOptions b) noexcept
    {
        return a.m_data == b.m_data;
    }
    friend constexpr bool operator!=(QPdfDocumentRenderOptions a,
                                     QPdfDocumentRenderOptions b) noexcept
    {
        return a.m_data != b.m_data;
    }

private:
    quint64 m_data = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPdfDocumentRenderOptions::RenderFlags)
Q_DECLARE_METATYPE(QPdfDocumentRenderOptions)

#endif
