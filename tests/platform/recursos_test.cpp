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
