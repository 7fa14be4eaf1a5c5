#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "recursos.h"

TEST(Recursos, ImagensEstaoNoProgramaComSeusTamanhos) {
    const struct {
        QString caminho, nome;
        int lado;
        bool opaca;
    } casos[] = {
        {vereda::ImagemPrograma(), ":/imagens/vereda.png", 32, true},
        {vereda::ImagemCopiar(), ":/imagens/copiar.png", 16, false},
        {vereda::ImagemAjuda(), ":/imagens/ajuda.png", 16, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.caminho, c.nome);
        const QImage imagem(c.nome);
        ASSERT_FALSE(imagem.isNull()) << qPrintable(c.nome);
        EXPECT_EQ(imagem.size(), QSize(c.lado, c.lado)) << qPrintable(c.nome);
        EXPECT_EQ(imagem.hasAlphaChannel(), !c.opaca) << qPrintable(c.nome);
    }
}

// A menu image is drawn on the menu's own colour: its corners are transparent.
TEST(Recursos, ImagensDoMenuTemFundoTransparente) {
    for (const char* nome : {":/imagens/copiar.png", ":/imagens/ajuda.png"}) {
        const QImage imagem(nome);
        EXPECT_EQ(qAlpha(imagem.pixel(15, 0)), 0) << nome;
        EXPECT_EQ(qAlpha(imagem.pixel(0, 15)), 0) << nome;
    }
}

// Every image has its double-size version beside it, drawn from the same source, and the
// program's icons carry both: at scale factor 2 Qt draws the double one, not the small one
// enlarged.
TEST(Recursos, CadaImagemTemSuaVersaoDupla) {
    const struct {
        QString simples, dupla;
        int lado;
    } casos[] = {
        {vereda::ImagemPrograma(), ":/imagens/vereda@2x.png", 32},
        {vereda::ImagemCopiar(), ":/imagens/copiar@2x.png", 16},
        {vereda::ImagemAjuda(), ":/imagens/ajuda@2x.png", 16},
    };
    for (const auto& c : casos) {
        const QImage dupla(c.dupla);
        ASSERT_FALSE(dupla.isNull()) << qPrintable(c.dupla);
        EXPECT_EQ(dupla.size(), QSize(2 * c.lado, 2 * c.lado)) << qPrintable(c.dupla);
        EXPECT_EQ(dupla.hasAlphaChannel(), QImage(c.simples).hasAlphaChannel());

        const QIcon icone = vereda::Icone(c.simples);
        const QPixmap aDois = icone.pixmap(QSize(c.lado, c.lado), 2.0);
        EXPECT_EQ(aDois.size(), dupla.size()) << qPrintable(c.simples);
        EXPECT_EQ(aDois.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  dupla.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << qPrintable(c.simples);
        const QPixmap aUm = icone.pixmap(QSize(c.lado, c.lado), 1.0);
        EXPECT_EQ(aUm.size(), QSize(c.lado, c.lado)) << qPrintable(c.simples);
    }
}
